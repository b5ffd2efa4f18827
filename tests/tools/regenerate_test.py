"""What tools/regenerate.py --check counts as out of date, on a small tree of its own."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import regenerate  # noqa: E402


def put(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class CompareTest(unittest.TestCase):
    def setUp(self):
        self._dirs = [tempfile.TemporaryDirectory() for _ in range(2)]
        self.tree, self.fresh = (d.name for d in self._dirs)
        # What every case shares: a picture and a table that match, and code no tool writes,
        # though it names the tool below its first line.
        for root in (self.tree, self.fresh):
            put(root, "assets/game/room.svg", "<svg/>")
            put(root, "src/game/places.h", "// Where things go: written by tools/art/game.py.\n")
        put(self.tree, "src/game/game.cpp", "// Plays the game.\n// places.h is written by tools/art/game.py\n")
        put(self.tree, "docs/notes.txt", "written by tools/ of our own\n")

    def tearDown(self):
        for d in self._dirs:
            d.cleanup()

    def compare(self, pictures_made=True):
        return regenerate.compare(self.fresh, self.tree, pictures_made)

    def test_a_matching_tree_is_up_to_date(self):
        self.assertEqual(self.compare(), ([], [], []))

    def test_each_kind_of_stale_file_is_named(self):
        put(self.fresh, "assets/game/room.svg", "<svg>new</svg>")          # drawn differently now
        put(self.fresh, "src/game/places.h", "// written by tools/art/game.py, moved\n")
        put(self.fresh, "assets/game/door.svg", "<svg/>")                  # new, never committed
        put(self.tree, "assets/game/old_door.svg", "<svg/>")               # its drawing was removed
        put(self.tree, "src/game/old_places.h", "// written by tools/art/gone.py\n")
        differ, missing, orphans = self.compare()
        self.assertEqual(differ, ["assets/game/room.svg", "src/game/places.h"])
        self.assertEqual(missing, ["assets/game/door.svg"])
        self.assertEqual(orphans, ["assets/game/old_door.svg", "src/game/old_places.h"])

    def test_anything_under_assets_needs_a_generator(self):
        # A whole folder whose generator is gone, and a file put in by hand.
        put(self.tree, "assets/gone/a.svg", "<svg/>")
        put(self.tree, "assets/game/sketch.svg", "<svg/>")
        self.assertEqual(self.compare()[2], ["assets/game/sketch.svg", "assets/gone/a.svg"])

    def test_pictures_from_the_game_stand_unless_taken(self):
        put(self.fresh, "assets/walkthrough/slot1.html", "<p>")
        put(self.tree, "assets/walkthrough/slot1.html", "<p>")
        put(self.tree, "assets/walkthrough/slot1.png", "png")
        put(self.tree, "docs/screenshots/menu.png", "png")
        self.assertEqual(self.compare(pictures_made=False), ([], [], []))
        self.assertEqual(self.compare(pictures_made=True)[2],
                         ["assets/walkthrough/slot1.png", "docs/screenshots/menu.png"])


if __name__ == "__main__":
    unittest.main()
