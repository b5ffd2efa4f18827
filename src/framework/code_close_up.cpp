/*
 * Turns one row into a clip whose timeline is its state machine: the constructor hangs scripts on
 * the frames, and taps and the lock's flag move the playhead between them. The opener's tap leads
 * from frame 1 to the face on 2, the lock's success callback starts play at 3, and play stops one
 * frame past `opened`. Frames 1 and 2 both read the flag and jump to the rest when it is set.
 */
#include "framework/code_close_up.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/puzzle_face.h"
#include "platform/clip_fields.h"

namespace et {

namespace {

void inputOn(const Clip& c, bool on) {
    if (GameDocument* doc = hostedGame(c)) on ? doc->EnabledFunc() : doc->DisabledFunc();
}

class CodeCloseUp : public Clip {
public:
    // The base clip is built first, so timelineOf reads the row while it is still whole; only then
    // is it moved into row_.
    explicit CodeCloseUp(CodeCloseUpRow row) : Clip(timelineOf(row)), row_(std::move(row)) {
        setFrameScript(1, [this] { closedFrame(); });
        setFrameScript(2, [this] { faceFrame(); });
        const Fade fade{3, row_.opened};
        setFrameScript(3, [this, fade] {
            inputOn(*this, false);
            if (!row_.fade_to.empty()) stepFade(*this, fade, 3);
            if (row_.at_open) row_.at_open(*this);
        });
        // Frame 3 takes its fade step in its own script and `opened` has another job, so this
        // fills the frames between: with opened = 10, frames 4 to 9.
        if (!row_.fade_to.empty())
            for (int f = 4; f < row_.opened; ++f) setFrameScript(f, [this, fade, f] { stepFade(*this, fade, f); });
        setFrameScript(row_.opened, [this] {
            inputOn(*this, true);
            if (row_.frees_view_when_open) setViewDownInput(*this, true);
            if (row_.at_end) row_.at_end(*this);
        });
        setFrameScript(row_.opened + 1, [this] {
            stop();
            for (const Reward& r : row_.rewards)
                if (auto* p = childAs<PickUp>(r.name)) p->refresh();
        });
    }

    std::optional<nlohmann::json> field(std::string_view name) const override {
        // Until the face has first been armed, and throughout with a custom face, face_ is null
        // and the entry reads as an empty string.
        if (!row_.entered_field.empty() && name == row_.entered_field)
            return face_ ? face_->entry().entered() : std::string{};
        if (!row_.answer_field.empty() && name == row_.answer_field) return row_.lock.sequence;
        return Clip::field(name);
    }

private:
    static Timeline timelineOf(const CodeCloseUpRow& row) {
        // The rest follows `opened` directly: opened = 12 makes a 13-frame timeline with "a3" on
        // 13, where the rewards stand.
        const int rest = row.opened + 1;
        Timeline tl{.frames = rest, .labels = {{rest, "a3"}}, .art = row.pictures};
        if (!row.fade_to.empty()) addFade(tl, {3, row.opened}, row.fade_to);
        const std::string close = row.key + ".close.";
        tl.placements.push_back(row.art->hotspotAt(row.opener, close + row.opener, 1, 1));
        tl.placements.push_back(faceDownButton(2, 2));
        for (const Placement& p : row.face) tl.placements.push_back(p);
        for (const Reward& r : row.rewards)
            tl.placements.push_back(pickUpAt(*row.art, r.name, close + r.name, r.pick, rest, rest));
        return tl;
    }

    bool solved() const { return flagSet(*this, row_.lock.flag); }

    void closedFrame() {
        stop();
        if (solved()) {
            gotoAndStop("a3");
            return;
        }
        Clip* opener = child(row_.opener);
        if (!opener) return;
        makeButton(*opener);
        opener->on(EventType::Tap, *this, "open_face", [this](const Event&) {
            setViewDownInput(*this, false);
            gotoAndStop(2);
        });
    }

    void faceFrame() {
        stop();
        if (Clip* down = child("Down_btn")) {
            makeButton(*down);
            down->on(EventType::Tap, *this, "leave_face", [this](const Event&) {
                setViewDownInput(*this, true);
                gotoAndStop(1);
            });
        }
        if (solved()) {
            gotoAndStop("a3");
            return;
        }
        if (row_.at_face) row_.at_face(*this);
        if (row_.custom_face) return row_.custom_face(*this, [this] { open(); });
        // Each showing gets a fresh face, so keys entered before leaving are dropped; field()
        // reads the entry from this one.
        face_ = CodeLockFace::arm(*this, row_.lock, [this](Clip&) { open(); });
    }

    void open() {
        if (row_.input_off_waiting) inputOn(*this, false);
        const auto go = [this] {
            setViewDownInput(*this, true);
            gotoAndPlay(3);
        };
        // A wait of 0 skips the timer and starts the opening within this call.
        if (row_.open_wait > 0) after(row_.open_wait, go);
        else go();
    }

    CodeCloseUpRow row_;
    std::shared_ptr<CodeLockFace> face_;
};

}  // namespace

std::unique_ptr<Clip> codeCloseUp(CodeCloseUpRow row) { return std::make_unique<CodeCloseUp>(std::move(row)); }

}  // namespace et
