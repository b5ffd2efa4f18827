"""The one SVG kit every art generator draws with.

A `Pen` writes SVG elements as text with one argument order for every shape:
geometry, fill, then stroke and stroke width, then any SVG attribute as a keyword
(underscores become dashes: fill_opacity=0.5 -> fill-opacity="0.5"; a keyword set to
None drops that attribute, also one the pen would add itself). What differs between
the picture families is kept on the pen: how many decimals numbers keep, the stroke
width used when only a colour is given, and whether stroked paths get round caps and
joins.

`Drawing` collects a picture's elements and gradients and writes the document.
`OnePoint` holds the one-point perspective of a room seen from the middle of its floor.
`tiled` lays a repeating paper of `Motif`s over an area as plain paths (no <pattern>).
Standard library only.
"""
import math
import os

W, H = 960, 640
SANS = "DejaVu Sans"
SERIF = "DejaVu Serif"

# Every game's final page: the framed score box its art draws (x, y, w, h), and the box the game
# prints the number in, which every game's layout table carries ("final.score"). The number's
# box starts lower than the frame: its line leaves room above the digits, so their ink sits in
# the middle of the frame.
SCORE_BOX = (370, 295, 220, 70)
SCORE_TEXT_BOX = (370, 306, 220, 58)


def num(v, places=1):
    """Short number text: integers stay integers, floats keep at most `places` decimals."""
    if isinstance(v, float):
        s = "%.*f" % (places, v)
        if "." in s:
            s = s.rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def write_layout_table(path, comment, namespace, game, boxes, looks=None, largest_ring=0, size_places=2, extra=()):
    """Writes a game's layout table, the one the game reads where its art puts things
    (framework/art_places.h): `boxes` maps a key to the (x, y, w, h) of what lies there, in
    stage units; `looks` maps a spot's key to {frame: look state}, the look art each of its
    frames shows; `largest_ring` the radius of the largest hotspot ring the game draws
    ("hot_<r>", 0 for none). The final page's score box is added to every game's boxes. `comment` is the
    header's opening lines (the first names the script that writes it); `extra` more lines of
    the game's own inside its namespace."""
    boxes = dict(boxes)
    boxes["final.score"] = SCORE_TEXT_BOX
    lines = ["// " + c for c in comment]
    lines += ["#pragma once", "", '#include "framework/art_places.h"', "", "namespace %s {" % namespace, "",
              "inline constexpr ArtBox kBoxes[] = {"]
    for k in sorted(boxes):
        x, y, w, h = boxes[k]
        lines.append('    {"%s", %s, %s, %s, %s},' % (k, num(float(x)), num(float(y)), num(float(w), size_places),
                                                       num(float(h), size_places)))
    lines += ["};", ""]
    if looks:
        lines.append("inline constexpr ArtLook kLooks[] = {")
        for spot in sorted(looks):
            for frame in sorted(looks[spot]):
                lines.append('    {"%s", %d, "%s"},' % (spot, frame, looks[spot][frame]))
        lines += ["};", "", 'inline constexpr ArtLayout kLayout{"%s", kBoxes, kLooks, %d};' % (game, largest_ring)]
    else:
        lines.append('inline constexpr ArtLayout kLayout{"%s", kBoxes, {}, %d};' % (game, largest_ring))
    lines += [""] + list(extra) + ([""] if extra else []) + ["}  // namespace %s" % namespace, ""]
    write_file(os.path.dirname(path), os.path.basename(path), "\n".join(lines))


def escape(s):
    return s.replace("&", "&amp;").replace("<", "&lt;")


class Pen:
    def __init__(self, places=1, sw=None, round_strokes=False, label_boxes=False):
        self.places = places
        self.sw = sw
        self.round_strokes = round_strokes
        # Every text carries the box it must stay in (data-box, in its own coordinates), so a
        # label drawn inside a scaled group is still checked against the place it belongs to.
        self.label_boxes = label_boxes

    # ---- attribute text

    def n(self, v):
        return num(v, self.places)

    def n_opacity(self, v):
        """Opacities and gradient offsets keep two decimals whatever the coordinates keep."""
        return num(v, max(self.places, 2))

    def pts(self, points):
        return " ".join("%s,%s" % (self.n(x), self.n(y)) for x, y in points)

    def attrs(self, pairs, extra):
        """pairs: (svg name, value) in order; extra: caller keywords, which override."""
        out = {}
        for k, v in pairs:
            out[k] = v
        for k, v in extra.items():
            out[k.rstrip("_").replace("_", "-")] = v
        return " ".join('%s="%s"' % (k, self.n_opacity(v) if "opacity" in k else self.n(v))
                        for k, v in out.items() if v is not None)

    def paint(self, fill, stroke, sw, joins=False, caps=False):
        pairs = [("fill", fill)]
        if stroke is not None:
            pairs += [("stroke", stroke), ("stroke-width", sw if sw is not None else self.sw)]
            if self.round_strokes and caps:
                pairs.append(("stroke-linecap", "round"))
            if self.round_strokes and joins:
                pairs.append(("stroke-linejoin", "round"))
        elif sw is not None:
            pairs.append(("stroke-width", sw))
        return pairs

    # ---- shapes

    def rect(self, x, y, w, h, fill, stroke=None, sw=None, rx=None, **kw):
        geo = [("x", x), ("y", y), ("width", w), ("height", h), ("rx", rx or None)]
        return "<rect %s/>" % self.attrs(geo + self.paint(fill, stroke, sw), kw)

    def circle(self, cx, cy, r, fill, stroke=None, sw=None, **kw):
        geo = [("cx", cx), ("cy", cy), ("r", r)]
        return "<circle %s/>" % self.attrs(geo + self.paint(fill, stroke, sw), kw)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=None, **kw):
        geo = [("cx", cx), ("cy", cy), ("rx", rx), ("ry", ry)]
        return "<ellipse %s/>" % self.attrs(geo + self.paint(fill, stroke, sw), kw)

    def poly(self, points, fill, stroke=None, sw=None, **kw):
        geo = [("points", self.pts(points))]
        return "<polygon %s/>" % self.attrs(geo + self.paint(fill, stroke, sw, joins=True), kw)

    def path(self, d, fill="none", stroke=None, sw=None, **kw):
        pairs = [("d", d)] + self.paint(fill, stroke, sw, joins=True, caps=True)
        return "<path %s/>" % self.attrs(pairs, kw)

    def line(self, x1, y1, x2, y2, stroke, sw, **kw):
        geo = [("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2), ("stroke", stroke),
               ("stroke-width", sw)]
        return "<line %s/>" % self.attrs(geo, kw)

    def lines_d(self, segments):
        """Many straight segments as one path's data: one drawing call instead of dozens."""
        n = self.n
        return " ".join("M%s %sL%s %s" % (n(a), n(b), n(c), n(d)) for (a, b), (c, d) in segments)

    def text(self, x, y, s, size, fill, family=SANS, weight="normal", anchor="middle",
             stroke=None, sw=None, box=None, **kw):
        """Text; a stroke is a halo drawn under the letters with round joins.

        box: (x, y, w, h), the plate, board or card the words sit on. It is written as
        data-box; the render tests check that the drawn letters stay inside it at every
        window size. Words without a box must stay inside the picture."""
        pairs = [("x", x), ("y", y), ("font-family", family), ("font-size", size),
                 ("font-weight", weight), ("text-anchor", anchor), ("fill", fill)]
        if box is None and self.label_boxes:
            # A generous box round the words where the caller names none.
            w = len(s) * size * 0.75 + size * 0.4 + (sw or 0)
            left = {"middle": x - w / 2, "end": x - w}.get(anchor, x - size * 0.2)
            box = (left, y - size * 1.05, w, size * 1.4)
        if box is not None:
            pairs.append(("data-box", " ".join(self.n(v) for v in box)))
        if stroke is not None:
            pairs += [("stroke", stroke), ("stroke-width", sw if sw is not None else 3),
                      ("stroke-linejoin", "round"), ("paint-order", "stroke")]
        return "<text %s>%s</text>" % (self.attrs(pairs, kw), escape(s))

    def group(self, items, transform=None, **kw):
        return "<g %s>\n%s\n</g>" % (self.attrs([("transform", transform)], kw), "\n".join(items))

    # ---- gradients (for the defs)

    def _stops(self, stops):
        out = []
        for stop in stops:
            o, c = stop[0], stop[1]
            a = stop[2] if len(stop) > 2 else None
            op = ' stop-opacity="%s"' % self.n_opacity(a) if a is not None else ""
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (self.n_opacity(o), c, op))
        return "".join(out)

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """stops: (offset, colour) or (offset, colour, opacity); user: coordinates in pixels."""
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        return ('<linearGradient id="%s"%s x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>\n'
                % (gid, units, self.n(x1), self.n(y1), self.n(x2), self.n(y2), self._stops(stops)))

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        return ('<radialGradient id="%s"%s cx="%s" cy="%s" r="%s">%s</radialGradient>\n'
                % (gid, units, self.n(cx), self.n(cy), self.n(r), self._stops(stops)))

    # ---- documents

    def document(self, body, defs="", title=None, width=W, height=H, view_box=None, backing=None):
        """backing: a colour laid over the whole view box under everything else. A picture that
        fills the stage wants one: shapes that only abut leave faint see-through seams along their
        shared edges, and the game leaves out what lies under a picture only when every pixel of
        it is fully painted."""
        if not isinstance(defs, str):
            defs = "\n".join(defs)
        vb = view_box or "0 0 %s %s" % (self.n(width), self.n(height))
        if backing is not None:
            x, y, w, h = (float(v) for v in vb.split())
            body = [self.rect(x, y, w, h, backing)] + list(body)
        out = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">\n'
               % (self.n(width), self.n(height), vb))
        if title:
            out += "<title>%s</title>\n" % escape(title)
        if defs.strip():
            out += "<defs>\n%s\n</defs>\n" % defs.rstrip("\n")
        return out + "\n".join(body) + "\n</svg>\n"

    def score_box(self, rim, face, margin):
        """The empty framed box on a final page that the game prints the score into.
        rim, face: (fill, stroke, stroke width, corner radius); stroke may be None."""
        x, y, w, h = SCORE_BOX
        return [self.rect(x - margin, y - margin, w + 2 * margin, h + 2 * margin, rim[0],
                          stroke=rim[1], sw=rim[2], rx=rim[3]),
                self.rect(x, y, w, h, face[0], stroke=face[1], sw=face[2], rx=face[3])]


class Motif:
    """One shape of a repeating paper, as it sits in one tile of the repeat.

    anchors: the points of the tile it sits on; start: where its outline starts, from an anchor;
    outline: the rest of the outline in relative path commands (so every copy shares it);
    reach: (rx, ry), how far it reaches from an anchor either way; fill and keywords as a path's."""

    def __init__(self, anchors, start, outline, reach, fill, **kw):
        self.anchors, self.start, self.outline = anchors, start, outline
        self.reach, self.fill, self.kw = reach, fill, kw


def _box_against(points, box):
    """Where a box lies against a convex polygon: "out", "in" or "edge" (crossing its outline)."""
    x0, y0, x1, y1 = box
    corners = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    area = sum(ax * by - bx * ay for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]))
    inside = 0
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        sides = [((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) * area for cx, cy in corners]
        if all(v <= 0 for v in sides):
            return "out"
        inside += all(v > 0 for v in sides)
    return "in" if inside == len(points) else "edge"


def tiled(pen, area, tile, ground, motifs, clip_id):
    """A repeating paper over a convex area (polygon points), drawn as plain shapes: the ground,
    then per motif one path holding every copy that shows. A <pattern> fill looks the same but
    is redrawn from a tile through a resampling filter wherever the tile is not a whole number
    of pixels, many times slower at the window scales players use. The repeat starts at (0, 0)
    like a pattern in user space. Copies that cross the area's outline are clipped to it.
    Returns (defs, body)."""
    tw, th = tile
    xs, ys = [x for x, _ in area], [y for _, y in area]
    inner, edge = [[] for _ in motifs], [[] for _ in motifs]
    for k, m in enumerate(motifs):
        rx, ry = m.reach
        for ax, ay in m.anchors:
            i0, i1 = math.floor((min(xs) - rx - ax) / tw), math.ceil((max(xs) + rx - ax) / tw)
            j0, j1 = math.floor((min(ys) - ry - ay) / th), math.ceil((max(ys) + ry - ay) / th)
            for j in range(j0, j1 + 1):
                for i in range(i0, i1 + 1):
                    x, y = ax + i * tw, ay + j * th
                    where = _box_against(area, (x - rx, y - ry, x + rx, y + ry))
                    if where != "out":
                        d = "M%s %s%s" % (pen.n(x + m.start[0]), pen.n(y + m.start[1]), m.outline)
                        (inner if where == "in" else edge)[k].append((y, x, d))
    body, defs = [pen.poly(area, ground)], []
    for m, ins, crossing in zip(motifs, inner, edge):
        if ins:
            body.append(pen.path("".join(d for _, _, d in sorted(ins)), fill=m.fill, **m.kw))
        if crossing:
            if not defs:
                defs.append('<clipPath id="%s">%s</clipPath>' % (clip_id, pen.poly(area, "#000")))
            body.append(pen.path("".join(d for _, _, d in sorted(crossing)), fill=m.fill,
                                 clip_path="url(#%s)" % clip_id, **m.kw))
    return defs, body


def write_file(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", encoding="utf-8") as fh:
        fh.write(text)


# The source tree, where the generators read what they draw from.
SOURCE_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# Set, generated files go under this folder at their paths in the tree instead, so a fresh set
# can be compared with the committed one without touching it.
OUT_ENV = "ET_GENERATED_OUT"


def out_path(*parts):
    """Where a generated file at `parts` (relative to the tree's root) is written."""
    return os.path.join(os.environ.get(OUT_ENV) or SOURCE_ROOT, *parts)


def asset_dir(*parts):
    return out_path("assets", *parts)


class Drawing:
    """A picture built element by element: the pen's shapes, added in drawing order."""

    def __init__(self, pen):
        self.pen = pen
        self.defs = []
        self.body = []

    def add(self, element):
        self.body.append(element)

    def rect(self, *a, **kw):
        self.add(self.pen.rect(*a, **kw))

    def circle(self, *a, **kw):
        self.add(self.pen.circle(*a, **kw))

    def ellipse(self, *a, **kw):
        self.add(self.pen.ellipse(*a, **kw))

    def poly(self, *a, **kw):
        self.add(self.pen.poly(*a, **kw))

    def path(self, *a, **kw):
        self.add(self.pen.path(*a, **kw))

    def line(self, *a, **kw):
        self.add(self.pen.line(*a, **kw))

    def text(self, *a, **kw):
        self.add(self.pen.text(*a, **kw))

    def linear(self, *a, **kw):
        self.defs.append(self.pen.linear(*a, **kw))

    def radial(self, *a, **kw):
        self.defs.append(self.pen.radial(*a, **kw))

    def document(self, title):
        return self.pen.document(self.body, self.defs, title)

    def shape_count(self):
        return sum(1 for b in self.body if b.startswith("<") and not b.startswith("<g")
                   and not b.startswith("</"))


class OnePoint:
    """A box room seen from the middle of its floor: back wall (x0, y0)-(x1, y1), side walls,
    floor and ceiling converging on the vanishing point vp."""

    def __init__(self, vp, back):
        self.vx, self.vy = float(vp[0]), float(vp[1])
        self.x0, self.y0, self.x1, self.y1 = (float(v) for v in back)

    def side_y(self, y, x):
        """Height at screen column x of a side-wall line that meets the back wall at height y."""
        edge = self.x0 if x < self.vx else self.x1
        return self.vy + (y - self.vy) * (x - self.vx) / (edge - self.vx)

    def floor_x(self, x_back, y, foot=None):
        """Screen x at height y of the floor line that leaves the back wall's foot at x_back."""
        foot = self.y1 if foot is None else foot
        return self.vx + (x_back - self.vx) * (y - self.vy) / (foot - self.vy)

    def side_at(self, x, r):
        """Point on a side wall at screen column x, share r of the way from ceiling to floor."""
        t, b = self.side_y(self.y0, x), self.side_y(self.y1, x)
        return (x, t + (b - t) * r)

    def left_band(self, ya, yb, x_far=0.0):
        """The left side wall between back-wall heights ya and yb, out to column x_far."""
        return [(x_far, self.side_y(ya, x_far)), (self.x0, ya), (self.x0, yb),
                (x_far, self.side_y(yb, x_far))]

    def right_band(self, ya, yb, x_far=float(W)):
        return [(self.x1, ya), (x_far, self.side_y(ya, x_far)), (x_far, self.side_y(yb, x_far)),
                (self.x1, yb)]


def mirror(points, width=W):
    """The same points seen in a mirror down the middle of the screen."""
    return [(width - x, y) for x, y in points]
