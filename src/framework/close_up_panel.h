#pragma once
// The close-up panel `panel`: the close-up rule (which item opens which
// frame, unless a blocking frame is open or a flag says not), its open state
// (kept as the layout's PanelPersistence says), and closing it by its button,
// from the scene behind it, or after a wait.
namespace et {

class Clip;
class GameDocument;
struct CloseUpRow;

class CloseUpPanel {
public:
    explicit CloseUpPanel(GameDocument& doc) : doc_(doc) {}

    Clip* panel() const;
    Clip* panel1() const;
    bool isOpen() const;
    // The close-up row a tap on item N would open now, if any.
    const CloseUpRow* rowFor(int item) const;
    // Whether a tap on item N would show a frame other than the one shown.
    bool wouldShowAnotherFrame(int item) const;
    // The close-up rule: opens item N's close-up if a row says so.
    void openFor(int item);
    // The panel's close button `btn` and the veil over the scene answer taps.
    void armCloseControls();
    // A close-up left open in the saved game is open again.
    void reopenSaved();

    void closeByButton();
    void closeAfterWait();
    void closeNow();

private:
    void open(const CloseUpRow& row, int item);
    void setOpen(bool open, int frame);
    bool saved() const;

    GameDocument& doc_;
};

}  // namespace et
