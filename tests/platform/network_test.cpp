/*
 * Checks network interface listings at three levels: a scripted backend driven by hand, the
 * merging of getifaddrs rows into one entry per interface, and a polling backend that compares
 * each new listing with the last. The polling tests inject the listing function, and some also the
 * watch starter, as lambdas over local variables, so a test changes a variable, calls poll() and
 * counts reads, events and wakes. Two tests touch the real system, so they assert only what holds
 * whatever interfaces the machine has.
 */
#include "platform/network.h"

#include <gtest/gtest.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>
#include <deque>
#include <set>

#include "platform/desktop/ifaddrs_network.h"
#include "platform/desktop/netlink_watch.h"
#include "platform/testing/scripted_network.h"

namespace et {

// Makes gtest print an interface as "eth0(up)" in failure messages. gtest finds it by
// argument-dependent lookup, so it has to sit in the namespace of NetInterface, not in the unnamed
// one below.
void PrintTo(const NetInterface& i, std::ostream* os) { *os << i.name << (i.active ? "(up)" : "(down)"); }

namespace {

using List = std::vector<NetInterface>;

// ---- Scripted backend ----

TEST(ScriptedNetworkTest, StartsOnlineAndRaisesTheEventOnEachChange) {
    ScriptedNetwork net;
    int events = 0;
    net.onChange([&] { ++events; });
    EXPECT_EQ(net.interfaces(), (List{{"test0", true}}));
    EXPECT_TRUE(net.anyActive());

    // events_after is a running total over the whole table, so inserting a step that raises an
    // event shifts the number in every later row.
    struct Step {
        std::vector<NetInterface> set;
        int events_after;
        bool active_after;
    };
    const Step steps[] = {
        {{{"test0", false}}, 1, false},
        {{{"test0", false}}, 1, false},  // no change, no event
        {{{"test0", true}}, 2, true},
        {{{"test0", true}}, 2, true},
        {{}, 3, false},  // every interface gone
        {{{"wlan0", false}, {"eth0", true}}, 4, true},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        net.setInterfaces(steps[i].set);
        EXPECT_EQ(events, steps[i].events_after) << "after step " << i;
        EXPECT_EQ(net.anyActive(), steps[i].active_after) << "after step " << i;
    }
    // The last step left wlan0 and eth0 in the set; setOnline() replaces them with the single
    // test0 entry, which counts as one more change, from 4 to 5.
    net.setOnline(false);
    EXPECT_EQ(net.interfaces(), (List{{"test0", false}}));
    EXPECT_EQ(events, 5);
}

TEST(ScriptedNetworkTest, ListenerMayReplaceItselfWhileItRuns) {
    ScriptedNetwork net;
    std::vector<std::string> calls;
    net.onChange([&] {
        calls.push_back("first");
        // Replacing the listener from inside itself must not destroy the running closure: the
        // push_back after this line still reads its captured reference. The new listener first
        // hears the next change, so "second" comes only from setOnline(true).
        net.onChange([&] { calls.push_back("second"); });
        calls.push_back("first still running");
    });
    net.setOnline(false);
    net.setOnline(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first still running", "second"}));
}

// ---- Desktop backend: merging getifaddrs rows ----

struct Row {
    const char* name;
    unsigned flags;
    // Rows that leave this out count as holding an address, so the flags alone decide whether they
    // are active.
    int family = AF_INET;  // AF_UNSPEC: the row has no address at all
};

constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

// A getifaddrs-shaped linked list built from rows.
class FakeIfaddrs {
public:
    // Both vectors get their full size before any pointer is taken, because growing them later
    // would leave ifa_next and ifa_addr dangling. The names are borrowed from the rows, which must
    // outlive the list.
    explicit FakeIfaddrs(const std::vector<Row>& rows) : nodes_(rows.size()), addrs_(rows.size()) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            nodes_[i].ifa_name = const_cast<char*>(rows[i].name);
            nodes_[i].ifa_flags = rows[i].flags;
            addrs_[i].sa_family = static_cast<sa_family_t>(rows[i].family);
            nodes_[i].ifa_addr = rows[i].family == AF_UNSPEC ? nullptr : &addrs_[i];
            nodes_[i].ifa_next = i + 1 < rows.size() ? &nodes_[i + 1] : nullptr;
        }
    }
    const ifaddrs* head() const { return nodes_.empty() ? nullptr : &nodes_[0]; }

private:
    std::vector<ifaddrs> nodes_;
    std::vector<sockaddr> addrs_;
};

TEST(IfaddrsNetworkTest, MergesRowsPerInterfaceAndLeavesOutLoopback) {
    struct Case {
        const char* label;
        std::vector<Row> rows;
        List expected;
    };
    // Rows fold into one entry per name, with the part from the colon on dropped, so "eth0:1"
    // joins "eth0". One row that meets every condition makes the whole interface active: eth0 with
    // a link-layer row and then an AF_INET row is up, while the first row alone is not.
    const Case cases[] = {
        {"empty list", {}, {}},
        {"only loopback", {{"lo", IFF_LOOPBACK | kUp}, {"lo", IFF_LOOPBACK | kUp}}, {}},
        {"one row per address family",
         {{"lo", IFF_LOOPBACK | kUp}, {"eth0", kUp}, {"wlan0", IFF_UP}, {"lo", IFF_LOOPBACK | kUp},
          {"eth0", kUp}, {"wlan0", IFF_UP}, {"eth0", kUp}},
         {{"eth0", true}, {"wlan0", false}}},
        {"up but not running", {{"wlan0", IFF_UP}}, {{"wlan0", false}}},
        {"running but not up", {{"wlan0", IFF_RUNNING}}, {{"wlan0", false}}},
        {"down", {{"eth0", 0}}, {{"eth0", false}}},
        {"order of first appearance", {{"b", kUp}, {"a", 0}, {"b", kUp}, {"c", kUp}},
         {{"b", true}, {"a", false}, {"c", true}}},
        {"alias label", {{"eth0", kUp}, {"eth0:1", kUp}}, {{"eth0", true}}},
        {"any row active", {{"eth0", IFF_UP}, {"eth0", kUp}}, {{"eth0", true}}},
        {"row without a name", {{nullptr, kUp}, {"eth0", kUp}}, {{"eth0", true}}},
        // Active means up, running and holding an address.
        {"link layer only", {{"eth0", kUp, AF_PACKET}}, {{"eth0", false}}},
        {"no address at all", {{"eth0", kUp, AF_UNSPEC}}, {{"eth0", false}}},
        {"link layer, then an address", {{"eth0", kUp, AF_PACKET}, {"eth0", kUp, AF_INET}}, {{"eth0", true}}},
        {"IPv6 only", {{"wlan0", kUp, AF_PACKET}, {"wlan0", kUp, AF_INET6}}, {{"wlan0", true}}},
        {"an address while down", {{"eth0", IFF_UP, AF_PACKET}, {"eth0", IFF_UP, AF_INET}}, {{"eth0", false}}},
    };
    for (const Case& c : cases) {
        FakeIfaddrs list(c.rows);
        EXPECT_EQ(interfacesFromIfaddrs(list.head()), c.expected) << c.label;
    }
}

TEST(IfaddrsNetworkTest, SystemListingHasOneEntryPerInterfaceAndNoLoopback) {
    Result<List> listed = systemInterfaces();
    ASSERT_TRUE(listed.ok()) << listed.error();
    std::set<std::string> names;
    for (const auto& i : listed.value()) {
        // insert() returns false in second when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(names.insert(i.name).second) << i.name << " listed twice";
        EXPECT_NE(i.name, "lo");
    }
}

// ---- Desktop backend: polling ----

TEST(IfaddrsNetworkTest, PollRaisesTheEventOnlyWhenTheListingChanges) {
    struct Step {
        const char* label;
        Result<List> listing;
        bool event;
        List after;
    };
    std::deque<Step> steps;
    auto step = [&](const char* label, Result<List> listing, bool event, List after) {
        steps.push_back({label, std::move(listing), event, std::move(after)});
    };
    step("unchanged", List{{"eth0", true}}, false, {{"eth0", true}});
    step("went down", List{{"eth0", false}}, true, {{"eth0", false}});
    step("new interface", List{{"eth0", false}, {"wlan0", true}}, true, {{"eth0", false}, {"wlan0", true}});
    step("same again", List{{"eth0", false}, {"wlan0", true}}, false, {{"eth0", false}, {"wlan0", true}});
    step("renamed", List{{"eth1", false}, {"wlan0", true}}, true, {{"eth1", false}, {"wlan0", true}});
    // A failed listing reads as no interfaces. Losing eth1 and wlan0 is a change and raises the
    // event; the second failure compares empty with empty and raises none.
    step("listing fails", Error{"getifaddrs failed: boom"}, true, {});
    step("still failing", Error{"getifaddrs failed: boom"}, false, {});
    step("works again", List{{"wlan0", true}}, true, {{"wlan0", true}});

    Log log;
    log.setCapture(true);
    Result<List> next = List{{"eth0", true}};
    // The lambda captures next by reference, so each assignment in the loop below is what the
    // following poll() reads. next needs its first value before this line, since the constructor
    // already lists.
    IfaddrsNetwork net(log, [&] { return next; });
    int events = 0;
    net.onChange([&] { ++events; });
    EXPECT_EQ(net.interfaces(), (List{{"eth0", true}})) << "the listing is read at construction";

    for (const Step& s : steps) {
        next = s.listing;
        const int before = events;
        net.poll();
        EXPECT_EQ(events - before, s.event ? 1 : 0) << s.label;
        EXPECT_EQ(net.interfaces(), s.after) << s.label;
    }
    int failure_lines = 0;
    for (const auto& line : log.captured())
        if (line.find("boom") != std::string::npos) ++failure_lines;
    EXPECT_EQ(failure_lines, 1) << "a listing that keeps failing is logged once";
}

TEST(IfaddrsNetworkTest, AWatchedListingIsReadOnlyAfterTheWatchTellsOfAChange) {
    Log log;
    log.setCapture(true);
    int reads = 0;
    List next{{"eth0", true}};
    std::function<void(bool)> tell;  // what the watch's thread would call
    IfaddrsNetwork net(
        log,
        [&]() -> Result<List> {
            ++reads;
            return next;
        },
        [&](Log&, std::function<void(bool)> changed) {
            tell = std::move(changed);
            // Any non-null handle tells net that the watch started; the int itself is never used.
            // A null handle, as in the next test, makes watch() return false.
            return std::make_shared<int>(0);
        });
    int events = 0, wakes = 0;
    net.onChange([&] { ++events; });
    ASSERT_TRUE(net.watch([&] { ++wakes; }));
    EXPECT_TRUE(net.watched());

    // Construction was the first read and this poll is the second.
    net.poll();
    EXPECT_EQ(reads, 2) << "read once more as the watch starts: a change before it would go unseen";
    next = {{"eth0", false}};
    for (int i = 0; i < 5; ++i) net.poll();
    EXPECT_EQ(reads, 2) << "no change told, nothing read";
    EXPECT_EQ(events, 0);

    // Called here on the test's own thread. It marks the listing as stale and wakes the loop, but
    // reads nothing itself: the first poll() after it takes reads from 2 to 3, and the second
    // finds nothing new to fetch.
    tell(true);
    EXPECT_EQ(wakes, 1) << "the loop is woken to poll";
    net.poll();
    net.poll();
    EXPECT_EQ(reads, 3) << "one read per change told";
    EXPECT_EQ(events, 1);
    EXPECT_EQ(net.interfaces(), (List{{"eth0", false}}));

    tell(false);  // the socket failed: from now on poll() reads every time
    EXPECT_FALSE(net.watched());
    net.poll();
    net.poll();
    // Three reads so far plus one for each of the two polls.
    EXPECT_EQ(reads, 5);
}

TEST(IfaddrsNetworkTest, WithoutAWatchPollReadsEveryTime) {
    Log log;
    log.setCapture(true);
    int reads = 0;
    IfaddrsNetwork net(
        log,
        [&]() -> Result<List> {
            ++reads;
            return List{};
        },
        [](Log&, std::function<void(bool)>) { return std::shared_ptr<void>(); });
    EXPECT_FALSE(net.watch([] {}));
    net.poll();
    net.poll();
    // One read at construction and one for each poll.
    EXPECT_EQ(reads, 3);
}

TEST(NetlinkWatchTest, StartsAndStopsWithoutAChange) {
    Log log;
    log.setCapture(true);
    // Atomic because the callback may run on the watch's own thread. Declared before the loop, it
    // outlives every watch that refers to it.
    std::atomic<int> told{0};
    for (int i = 0; i < 3; ++i) {
        auto watch = NetlinkWatch::start(log, [&](bool) { ++told; });
        if (!watch) GTEST_SKIP() << "no route netlink socket here";
        // Leaving the scope ends its thread; a watch that did not stop would hang here.
    }
    EXPECT_EQ(told.load(), 0) << "nothing told while nothing changed";
}

}  // namespace
}  // namespace et
