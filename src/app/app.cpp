#include "app/app.h"
#include "app/window_run.h"

#include <chrono>
#include <random>

#include <SDL.h>

#include "games/slot_games.h"
#include "platform/house_ads.h"
#include "platform/desktop/ifaddrs_network.h"
#include "platform/desktop/posix_file_system.h"
#include "platform/desktop/sdl_mixer_sound.h"
#include "platform/desktop/xdg_links.h"
#include "platform/runtime.h"
#include "platform/store.h"
#include "platform/testing/recording_links.h"
#include "platform/testing/recording_sound.h"
#include "platform/testing/scripted_network.h"
#include "render/art_library.h"
#include "render/asset_paths.h"
#include "render/screenshot.h"
#include "shell/ads.h"
#include "shell/my_var.h"
#include "monetisation/monetisation_settings.h"
#include "shell/shell_settings.h"

namespace et {

namespace {

// Each game's walkthrough page, installed with its art: the hint opens it,
// and it is the one kind of local address the links let through. A slot
// whose page is missing gets none ("").
std::vector<std::string> walkthroughPages(LinkService& links) {
    std::vector<std::string> pages(1);
    const std::filesystem::path root = findAssetsRoot();
    for (int slot = 1; slot <= 3; ++slot) {
        std::error_code ec;
        const std::filesystem::path page =
            std::filesystem::absolute(root / "walkthrough" / ("slot" + std::to_string(slot) + ".html"), ec).lexically_normal();
        std::optional<std::string> url;
        if (!ec && std::filesystem::is_regular_file(page, ec)) url = fileLink(page.string());
        if (url) links.allowLocalPage(*url);
        pages.push_back(url.value_or(""));
    }
    return pages;
}

// Each slot's solve order for the step tips, from its game's art folder (a
// game hosted in another's slot has its own table, or none).
std::vector<std::shared_ptr<const SolveOrder>> solveOrders(const std::vector<SlotGame>& games, Stores& stores,
                                                           FileSystem& fs, Log& log) {
    std::vector<std::shared_ptr<const SolveOrder>> orders(games.size());
    const std::filesystem::path root = findAssetsRoot();
    for (std::size_t slot = 0; slot < games.size(); ++slot) {
        if (!games[slot]) continue;
        const std::string dir = games[slot].make(stores)->layout().art_dir;
        orders[slot] = loadSolveOrder(fs, root / dir / "solve_order.json", log, dir);
    }
    return orders;
}

}  // namespace

namespace {

// Each run's timer handles start from a different base, so a handle saved by
// an earlier run never names a timer of this one.
std::uint64_t runBase() {
    std::random_device rd;
    return (std::uint64_t(rd()) & 0xfffff) | 1;
}

}  // namespace

bool& UnsupportedAds::of(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return banner;
        case AdKind::Interstitial: return interstitial;
        case AdKind::Video: return video;
        case AdKind::Rating: break;
    }
    return rating;
}

namespace {

HouseAdsConfig houseAdsConfig(const AppConfig& c) {
    HouseAdsConfig h{.more_games_link = settings::kMoreGamesLink, .rating_link = settings::kRatingLink};
    h.unsupported = c.ads_unsupported.byKind();
    // The adverts show our own three games, from their own rooms.
    h.games = {
        {.title = "The Study", .tagline = "Brass, books and a locked door",
         .picture = "slot1/room_main", .banner = "ads/banner_1", .card = "ads/card_1"},
        {.title = "The Workshop", .tagline = "Gears, tools and a stubborn door",
         .picture = "slot2/room_main", .banner = "ads/banner_2", .card = "ads/card_2"},
        {.title = "The Garden House", .tagline = "Green glass and a ring of stone tiles",
         .picture = "slot3/room_main", .banner = "ads/banner_3", .card = "ads/card_3"},
    };
    return h;
}

}  // namespace

struct App::Run {
    PosixFileSystem fs;
    Stores stores;
    std::unique_ptr<SoundService> sound;
    std::unique_ptr<LinkService> links;
    std::unique_ptr<NetworkService> network;
    HouseAds ads;
    ArtLibrary& art;
    // What scripts read under each game's state name while that game is not hosted: its
    // defaults until it is first hosted, then what its last document left.
    std::vector<std::unique_ptr<GameState>> idle_states;
    Runtime rt;
    TimerHandle device_poll;  // see watchDevices()

    Run(const AppConfig& c, Log& log, std::unique_ptr<SoundService> snd, ArtLibrary& a)
        : stores(c.data_dir, log, fs),
          sound(std::move(snd)),
          links(c.headless ? std::unique_ptr<LinkService>(std::make_unique<RecordingLinks>(&log))
                           : std::make_unique<XdgLinks>(log)),
          network(c.headless ? std::unique_ptr<NetworkService>(std::make_unique<ScriptedNetwork>())
                             : std::make_unique<IfaddrsNetwork>(log)),
          ads(log, houseAdsConfig(c)),
          art(a),
          rt(log,
             Services{.sound = sound.get(), .stores = &stores, .links = links.get(), .network = network.get(),
                      .ads = &ads.adService(), .video = &ads.videoService(), .rating = &ads.ratingService(),
                      .shapes = &art},
             runBase()) {
        ads.attach(rt);
    }
};

App::App(AppConfig config, Log& log) : config_(std::move(config)), log_(log) {}

App::~App() {
    if (run_ && !closed_) close();
    closeWindow();
}

namespace {
// The mixer is process-wide: one desktop sound service lives as long as the process.
std::unique_ptr<SoundService> makeSound(bool headless, Log& log) {
    if (headless) return std::make_unique<RecordingSound>(log);
    return std::make_unique<SdlMixerSound>(log, synthesiseSounds());
}
}  // namespace

const std::vector<SlotGame>& App::games() const { return config_.games ? *config_.games : slotGames(); }

void App::start() {
    MyVar::fields().resetAll();
    std::unique_ptr<SoundService> sound;
    if (run_) sound = std::move(run_->sound);  // kept across a restart
    run_.reset();
    if (!sound) sound = makeSound(config_.headless, log_);
    // The art outlives the runs too: an open window draws with it across a restart.
    if (!art_) art_ = std::make_unique<ArtLibrary>(log_);
    run_ = std::make_unique<Run>(config_, log_, std::move(sound), *art_);
    closed_ = false;
    Runtime& rt = run_->rt;
    rt.registerStandIn("MyVar", &MyVar::fields());
    for (const SlotGame& g : games()) {
        if (!g) continue;
        run_->idle_states.push_back(g.make_state());
        rt.registerStandIn(g.state_name, &run_->idle_states.back()->fields());
    }
    if (!config_.headless) {
        // A change of the device's interfaces wakes the window's wait (the
        // event itself is ignored: the loop looks at the devices after
        // every wake-up).
        run_->network->watch([] {
            SDL_Event wake{};
            wake.type = SDL_USEREVENT;
            SDL_PushEvent(&wake);
        });
        watchDevices();
    }
    std::vector<std::string> stores;
    for (const SlotGame& g : games()) stores.emplace_back(g && g.store_name ? g.store_name : "");
    auto shell = std::make_unique<Ads>(gameFactories(games()), std::move(stores));
    shell->setWalkthroughPages(walkthroughPages(*run_->links));
    shell->setSolveOrders(solveOrders(games(), run_->stores, run_->fs, log_));
    rt.stage.setRoot(std::move(shell));
    rt.disposeRetired();
}

void App::watchDevices() {
    run_->network->poll();
    run_->links->poll();
    // Polled about once a second only while there is something to poll: a
    // browser still starting, or interfaces nobody tells us about.
    Scheduler& time = run_->rt.scheduler;
    const bool poll_again = run_->links->waiting() || !run_->network->watched();
    if (!poll_again) time.cancel(run_->device_poll);
    else if (!time.pending(run_->device_poll)) run_->device_poll = time.every(1000, [this] { watchDevices(); });
}

void App::close() {
    if (!run_ || closed_) return;
    run_->rt.app.raise(AppEvent::Deactivate);
    run_->rt.disposeRetired();
    if (Status s = run_->stores.flushAll(); !s) log_.line("stores not flushed: " + s.error());
    run_->rt.stage.clear();
    if (run_->sound) run_->sound->stopAll();
    closed_ = true;
}

Ads* App::shell() const { return run_ ? dynamic_cast<Ads*>(run_->rt.stage.root()) : nullptr; }
ArtLibrary& App::art() { return *art_; }
Runtime& App::runtime() { return run_->rt; }

Clip* App::gameDocument() {
    Ads* s = shell();
    return s ? s->currentSWF : nullptr;
}

bool App::alreadyOpenElsewhere() const { return run_ && run_->stores.sharedWithAnotherCopy(); }

bool App::ended() const { return closed_ || !run_ || run_->rt.exitRequested(); }

Status App::raise(std::string_view event) {
    Runtime& rt = run_->rt;
    if (event == "deactivate") rt.app.raise(AppEvent::Deactivate);
    else if (event == "activate") rt.app.raise(AppEvent::Activate);
    else if (event == "back") {
        // The phone's back key: a key press, then the app goes to the background.
        rt.app.raise(AppEvent::BackKey);
        rt.disposeRetired();
        rt.app.raise(AppEvent::Deactivate);
    }
    else if (event == "key") keyPress(Key::Other);
    else if (event == "escape") keyPress(Key::Escape);
    else if (event == "invoke") rt.app.raise(AppEvent::Invoke);
    else if (event == "close") close();
    else if (event == "network-off" || event == "network-on") {
        auto* net = dynamic_cast<ScriptedNetwork*>(run_->network.get());
        if (!net) return Error{"the network is not scripted in this run"};
        net->setOnline(event == "network-on");
    } else {
        return Error{"unknown event: " + std::string(event)};
    }
    rt.disposeRetired();
    return {};
}

void App::keyPress(Key key) {
    if (!run_ || closed_) return;
    Runtime& rt = run_->rt;
    rt.app.raise(AppEvent::KeyDown);
    rt.disposeRetired();
    // What the platform shows lies over the app: Escape reaches it first.
    if (key == Key::Escape) {
        if (!run_->ads.escapeKey())
            if (Ads* s = shell()) s->escapeKey();
    } else if (Ads* s = shell()) {
        s->keyboard().press(key);
    }
    rt.disposeRetired();
}

void App::keyRelease(Key key) {
    if (!run_ || closed_) return;
    if (Ads* s = shell()) s->keyboard().release(key);
    run_->rt.disposeRetired();
}

Status App::key(Key k, bool down) {
    if (down) keyPress(k);
    else keyRelease(k);
    return {};
}

std::vector<const Clip*> App::outlined() {
    Ads* s = shell();
    return s ? s->keyboard().outlined() : std::vector<const Clip*>{};
}

std::vector<const Clip*> App::tabOrder() {
    Ads* s = shell();
    return s ? s->keyboard().tabOrder() : std::vector<const Clip*>{};
}

std::vector<const Clip*> App::itemSlots() {
    Ads* s = shell();
    return s ? s->keyboard().itemSlots() : std::vector<const Clip*>{};
}

const Clip* App::focused() {
    Ads* s = shell();
    return s ? s->keyboard().focused() : nullptr;
}

Status App::restart() {
    close();
    start();
    return {};
}

Status App::screenshot(const std::filesystem::path& png) {
    if (!run_ || closed_) return Error{"the app has ended"};
    // Into a folder that is there: a script makes no folders.
    return writeScreenshot(run_->rt.stage, run_->art, png.string());
}

Status App::setAdvertUnsupported(std::string_view kind) {
    const std::optional<AdKind> k = adKindNamed(kind);
    if (!k) return Error{"ads unsupported: not a service: " + std::string(kind)};
    bool& unsupported = config_.ads_unsupported.of(*k);
    if (unsupported) return {};  // already so
    unsupported = true;
    // The services are set up as the shell is made: make the run again with
    // the new answer (nothing has happened in it yet).
    if (run_) start();
    return {};
}

HouseAds* App::houseAds() { return run_ ? &run_->ads : nullptr; }

std::optional<std::string> App::lastLink() const {
    auto* links = run_ ? dynamic_cast<const RecordingLinks*>(run_->links.get()) : nullptr;
    if (!links || links->opened().empty()) return std::nullopt;
    return links->opened().back();
}

}  // namespace et
