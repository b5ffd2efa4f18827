#pragma once
// Everything a clip can reach: the clock, the stage, tweens, the log and the
// device's services. One per app run; clips get it when they join the stage.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app_events.h"
#include "platform/log.h"
#include "platform/scheduler.h"
#include "platform/stage.h"
#include "platform/tweens.h"

namespace et {

class ArtShapes;
class SoundService;
class Stores;
class LinkService;
class NetworkService;
class AdService;
class VideoAdService;
class RatingService;
class FieldSet;

struct Services {
    SoundService* sound = nullptr;
    Stores* stores = nullptr;
    LinkService* links = nullptr;
    NetworkService* network = nullptr;
    AdService* ads = nullptr;
    VideoAdService* video = nullptr;
    RatingService* rating = nullptr;
    ArtShapes* shapes = nullptr;
};

class Runtime {
    // The states scripts read by name: the stand-in the app keeps for each
    // game, and the states of that game's documents on the stage, the latest
    // last. Declared before the stage: a document leaving the stage as the
    // runtime ends still finds it.
    struct NamedState {
        FieldSet* stand_in = nullptr;
        std::vector<FieldSet*> hosted;
    };
    std::map<std::string, NamedState> states_;

public:
    Runtime(Log& log, Services services, std::uint64_t run_base = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Log& log;
    Services services;
    Scheduler scheduler;
    Tweens tweens;
    Stage stage;
    AppEvents app;

    TimeMs now_ms() const { return scheduler.now_ms(); }

    // Something visible changed since the last draw.
    void markDirty() { dirty_ = true; }
    bool takeDirty() {
        const bool d = dirty_;
        dirty_ = false;
        return d;
    }
    bool dirty() const { return dirty_; }

    // Removed clips are kept until the event that removed them is over.
    void retire(std::unique_ptr<Clip> c) { retired_.push_back(std::move(c)); }
    void disposeRetired();

    // The app asks the platform to end it (the loop ends after the current event).
    void requestExit() { exit_requested_ = true; }
    bool exitRequested() const { return exit_requested_; }

    // States by name ("MyVar3"), for scripts and tests. A hosted document's
    // state answers while it is on the stage (the one that came last, if
    // several); with none, the stand-in does, holding what the last one left.
    void registerStandIn(const std::string& name, FieldSet* fields) { states_[name].stand_in = fields; }
    void registerState(const std::string& name, FieldSet* fields) { states_[name].hosted.push_back(fields); }
    void unregisterState(const std::string& name, const FieldSet* fields);
    FieldSet* state(const std::string& name) const;
    // Every name with the state that answers for it.
    std::map<std::string, FieldSet*> states() const;

private:
    bool dirty_ = true;
    bool exit_requested_ = false;
    std::vector<std::unique_ptr<Clip>> retired_;
};

}  // namespace et
