/*
 * Checks which addresses may be opened and how the desktop opener is run. One table, kLinkCases,
 * holds the verdict for each address and is put to checkOpenableLink(), to RecordingLinks and, for
 * the refused ones, to XdgLinks. The XdgLinks tests start real child processes from small shell
 * scripts, which report back through files in a temporary folder; eventually() waits for those
 * files and for the children to be reaped.
 */
#include "platform/links.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/desktop/xdg_links.h"
#include "platform/log.h"
#include "platform/temp_dir.h"
#include "platform/testing/recording_links.h"

namespace et {
namespace {

namespace fs = std::filesystem;

struct LinkCase {
    std::string url;
    bool openable;
};

const std::vector<LinkCase> kLinkCases = {
    {"https://example.com", true},
    {"http://example.com/", true},
    {"HTTPS://Example.COM/Path?q=1#top", true},
    {"hTtP://example.com", true},
    {"https://sub.example.co.uk:8443/a/b;c?d=e&f=g'h'(i)*!+,$", true},
    {"https://[2001:db8::1]:443/x", true},
    {"https://example.com/%E2%9C%93", true},
    {"https://example.com?x", true},
    {"https://" + std::string(2048 - 8, 'a'), true},
    // Not web addresses.
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"mailto:someone@example.com", false},
    {"ftp://example.com/", false},
    {"data:text/html,hi", false},
    {"httpx://example.com", false},
    {"https:example.com", false},
    {"//example.com/path", false},
    {"/relative/path", false},
    {"example.com", false},
    {"", false},
    // No host.
    {"https://", false},
    {"https:///path", false},
    {"https://:443/", false},
    {"https://?q", false},
    {"https://[]/", false},
    {"https://example.com:/", false},
    {"https://example.com:99999/", false},
    {"https://example.com:80a/", false},
    // Characters no address holds.
    {"https://example.com/a b", false},
    {" https://example.com", false},
    {"https://example.com/\n", false},
    {"https://example.com/\t", false},
    {std::string("https://example.com/\0x", 21), false},
    {"https://example.com/\x7f", false},
    {"https://ex\xc3\xa4mple.com/", false},
    {"https://example.com/\"", false},
    {"https://example.com/`id`", false},
    {"https://example.com\\@evil.example", false},
    {"https://example.com/<script>", false},
    {"https://example.com/%zz", false},
    {"https://example.com/%4", false},
    // Misleading user names.
    {"https://bank.example@evil.example/", false},
    // Too long.
    {"https://" + std::string(2048 - 7, 'a'), false},
};

// Cuts an address to 60 characters, since two cases are over 2000 long, and lets PrintToString()
// escape control bytes so that a failure message stays readable.
std::string describe(const std::string& url) {
    return ::testing::PrintToString(url.size() > 60 ? url.substr(0, 60) + "..." : url);
}

TEST(LinkCheckTest, AcceptsOnlyWebAddressesWithAHost) {
    for (const auto& c : kLinkCases) {
        Status s = checkOpenableLink(c.url);
        EXPECT_EQ(s.ok(), c.openable) << describe(c.url) << ": expected "
                                      << (c.openable ? "openable" : "refused") << ", got "
                                      << (s.ok() ? "openable" : "refused: " + s.error());
    }
}

TEST(LinkCheckTest, RefusalMessageIsSafeToLog) {
    Status s = checkOpenableLink("javascript:x\n[fake log line]\x1b[31m");
    ASSERT_FALSE(s.ok());
    // Printable ASCII only. Where char is signed, bytes from 0x80 up are negative and fail the
    // first comparison; where it is unsigned, they fail the second.
    for (char c : s.error()) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "raw byte " << int(c) << " in the message";
}

TEST(RecordingLinksTest, RecordsWhatItOpensAndRefusesAsTheDesktopDoes) {
    Log log;
    log.setCapture(true);
    RecordingLinks links(&log);
    std::vector<std::string> expected_opened, expected_refused;
    for (const auto& c : kLinkCases) {
        EXPECT_EQ(links.open(c.url).ok(), c.openable) << describe(c.url);
        (c.openable ? expected_opened : expected_refused).push_back(c.url);
    }
    EXPECT_EQ(links.opened(), expected_opened);
    EXPECT_EQ(links.refused(), expected_refused);
    // As the total equals the number of refusals, an opened address must log nothing.
    EXPECT_EQ(log.captured().size(), expected_refused.size()) << "each refusal is logged once";
}

TEST(LocalPageTest, OnlyTheAllowedPagesThemselvesOpen) {
    const std::string page = *fileLink("/opt/et/share/escape-trio/assets/walkthrough/slot1.html");
    EXPECT_EQ(page, "file:///opt/et/share/escape-trio/assets/walkthrough/slot1.html");
    RecordingLinks links;
    EXPECT_FALSE(links.check(page).ok()) << "no local page is allowed until it is named";
    // Allows this exact string. Nothing is normalised to find a match: FILE: in capitals and a
    // path with .. in it stay refused, though the table above accepts HTTPS: in capitals.
    links.allowLocalPage(page);
    EXPECT_TRUE(links.open(page).ok());
    // Near misses stay refused: another file, the page with extras, other schemes.
    for (const std::string& other :
         {page + "?x", page + "#top", std::string("file:///etc/passwd"), std::string("FILE:///opt/et/share/escape-trio/assets/walkthrough/slot1.html"),
          std::string("file:///opt/et/share/escape-trio/assets/walkthrough/slot2.html"),
          std::string("file:///opt/et/share/escape-trio/assets/walkthrough/../../../../etc/passwd"),
          std::string("javascript:alert(1)")})
        EXPECT_FALSE(links.open(other).ok()) << describe(other);
    EXPECT_EQ(links.opened(), std::vector<std::string>{page});
}

TEST(LocalPageTest, FileLinksEscapeWhatAnAddressCannotHold) {
    // Escaping goes byte by byte: a space becomes %20, % itself becomes %25, and the UTF-8 pair c3
    // a9 becomes %C3%A9, while / stays. A path that does not start with / gives nullopt, the empty
    // one included.
    struct Case {
        const char* path;
        std::optional<std::string> link;
    } cases[] = {
        {"/a b/c%d.html", "file:///a%20b/c%25d.html"},
        {"/x/\"q\"#?.html", "file:///x/%22q%22%23%3F.html"},
        {"/\xc3\xa9t\xc3\xa9", "file:///%C3%A9t%C3%A9"},
        {"relative/page.html", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileLink(c.path), c.link) << describe(c.path);
        // Whatever the path, the address has no character an address may not hold.
        if (const auto link = fileLink(c.path)) {
            RecordingLinks links;
            links.allowLocalPage(*link);
            EXPECT_TRUE(links.open(*link).ok());
        }
    }
}

// ---- The desktop backend, with a fake opener ----

// Polls for a condition a child process brings about; only tests wait.
template <class Condition>
bool eventually(Condition done) {
    // The condition is tried before the deadline is looked at, so it runs at least once and once
    // more after the last sleep. It may run many times, so it must bear repeating, as
    // reapFinished() and poll() do.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class XdgLinksTest : public ::testing::Test {
protected:
    XdgLinksTest() {
        log.setCapture(true);
        // Records its argument count and first argument, then holds on until
        // the test opens the gate (or gives up), so the test can see that
        // open() returned while the opener was still running.
        opener = dir() / "fake-opener";
        // Each result is written to a .part file and then renamed, so a test that sees args or end
        // reads it whole. The wait stops after 1000 sleeps of 0.01 s, about ten seconds, so a
        // script whose gate never opens still ends. The folder's path stands in single quotes and
        // must hold none itself.
        testing::writeWholeFile(opener,
                                "#!/bin/sh\n"
                                "d='" + dir().string() + "'\n"
                                "printf '%s\\n%s' \"$#\" \"$1\" > \"$d/args.part\"\n"
                                "mv \"$d/args.part\" \"$d/args\"\n"
                                "i=0\n"
                                "while [ ! -e \"$d/gate\" ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n"
                                "if [ -e \"$d/gate\" ]; then echo released; else echo gave-up; fi > \"$d/end.part\"\n"
                                "mv \"$d/end.part\" \"$d/end\"\n");
        ::chmod(opener.c_str(), 0755);
    }
    const fs::path& dir() const { return tmp.path(); }

    testing::TempDir tmp;
    fs::path opener;
    Log log;
};

TEST_F(XdgLinksTest, PassesTheAddressIntactAsTheOneArgumentWithoutWaiting) {
    XdgLinks links(log, opener.string());
    // Full of characters a shell would act on: if the command went through one, $HOME, $(id), the
    // quotes or the ; would change or split the address. The script writes its argument count
    // first, hence the 1 expected before the url.
    const std::string url = "https://ex.example/a;b&c=$(id)'x'*!(y)#z,$HOME";
    ASSERT_TRUE(links.open(url).ok()) << log.captured().back();
    ASSERT_TRUE(eventually([&] { return fs::exists(dir() / "args"); })) << "the opener never ran";
    EXPECT_EQ(testing::readWholeFile(dir() / "args"), "1\n" + url);
    // The call collects children that have ended and returns how many still run; the missing gate
    // file keeps this one running.
    EXPECT_EQ(links.reapFinished(), 1u) << "the opener should still be waiting for the gate";

    testing::writeWholeFile(dir() / "gate", "");
    ASSERT_TRUE(eventually([&] { return links.reapFinished() == 0; })) << "the opener was never reaped";
    // The gate appears only after open() has returned. Had open() waited for the script, the
    // script would have used up its sleeps and written gave-up.
    EXPECT_EQ(testing::readWholeFile(dir() / "end"), "released\n")
        << "open() waited for the opener to finish";
}

TEST_F(XdgLinksTest, TheOpenerInheritsNoFileTheAppHasOpen) {
    // The log, and a descriptor some library opened without close-on-exec.
    const fs::path log_file = dir() / "app.log", other = dir() / "other.txt";
    Log file_log;
    ASSERT_TRUE(file_log.openFile(log_file.string()));
    // Without O_CLOEXEC a descriptor passes through exec by default, so the launcher has to keep
    // it from the child. It stays open here until the script has made its list.
    const int leaky = ::open(other.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(leaky, 0);
    const fs::path lister = dir() / "fd-lister";
    // $$ is the script's own process id, so /proc/$$/fd shows what it inherited; readlink turns
    // each entry into a path the test can search for.
    testing::writeWholeFile(lister,
                            "#!/bin/sh\n"
                            "d='" + dir().string() + "'\n"
                            "for f in /proc/$$/fd/*; do readlink \"$f\"; done > \"$d/fds.part\"\n"
                            "mv \"$d/fds.part\" \"$d/fds\"\n");
    ::chmod(lister.c_str(), 0755);
    XdgLinks links(log, lister.string());
    ASSERT_TRUE(links.open("https://example.com/").ok());
    ASSERT_TRUE(eventually([&] { return fs::exists(dir() / "fds"); })) << "the opener never ran";
    ::close(leaky);
    const std::string fds = testing::readWholeFile(dir() / "fds");
    EXPECT_EQ(fds.find(log_file.string()), std::string::npos) << fds;
    EXPECT_EQ(fds.find(other.string()), std::string::npos) << fds;
    EXPECT_TRUE(eventually([&] { return links.reapFinished() == 0; }));
}

TEST_F(XdgLinksTest, RefusedAddressStartsNothing) {
    XdgLinks links(log, opener.string());
    for (const auto& c : kLinkCases) {
        if (c.openable) continue;
        EXPECT_FALSE(links.open(c.url).ok()) << describe(c.url);
        // The script holds on for a gate that never comes in this test, so one started by mistake
        // would still be counted. The missing args file alone would prove less, as a child might
        // not have written it yet.
        EXPECT_EQ(links.reapFinished(), 0u) << describe(c.url) << " started the opener";
    }
    EXPECT_FALSE(fs::exists(dir() / "args"));
    EXPECT_FALSE(log.captured().empty());
}

TEST_F(XdgLinksTest, OpenerThatCannotStartIsLoggedAndReported) {
    for (const std::string& missing :
         std::vector<std::string>{(dir() / "no-such-opener").string(), "et-no-such-opener-xyz"}) {
        log.setCapture(true);
        XdgLinks links(log, missing);
        std::vector<std::string> failed;
        links.onFailure([&](const std::string& url, const std::string&) { failed.push_back(url); });
        Status s = links.open("https://example.com/");
        EXPECT_FALSE(s.ok()) << missing;
        // No poll() comes before this check: an opener that can't start is reported from within
        // open(), besides the failed Status.
        EXPECT_EQ(failed, std::vector<std::string>{"https://example.com/"}) << missing;
        ASSERT_FALSE(log.captured().empty());
        EXPECT_NE(log.captured().back().find("cannot start"), std::string::npos) << log.captured().back();
        EXPECT_EQ(links.reapFinished(), 0u);
    }
}

TEST_F(XdgLinksTest, AnOpenerThatFailsLaterIsReportedOnceWhenPolled) {
    struct Row {
        const char* what;
        const char* script;  // the opener's body
        const char* why;     // in the failure's reason, or "" for no failure
    };
    // The script does start in each row, so open() succeeds and only the way it ends differs. With
    // kill -9 $$ the shell kills itself, which leaves a signal and no exit status to report.
    const Row rows[] = {
        {"no browser (xdg-open's status 3)", "exit 3", "status 3"},
        {"the action failed (status 4)", "exit 4", "status 4"},
        {"killed", "kill -9 $$", "signal 9"},
        {"opened", "exit 0", ""},
    };
    for (const Row& row : rows) {
        const fs::path opener_file = dir() / "ends";
        testing::writeWholeFile(opener_file, std::string("#!/bin/sh\n") + row.script + "\n");
        ::chmod(opener_file.c_str(), 0755);
        XdgLinks links(log, opener_file.string());
        std::vector<std::string> failures;
        links.onFailure([&](const std::string& url, const std::string& why) { failures.push_back(url + " | " + why); });
        ASSERT_TRUE(links.open("https://example.com/page").ok()) << row.what;
        // Must hold even if the script has already ended, so a failure may not be delivered from
        // the background.
        EXPECT_TRUE(failures.empty()) << row.what << ": reported before the opener ended";
        ASSERT_TRUE(eventually([&] {
            links.poll();
            return links.reapFinished() == 0;
        })) << row.what;
        // The child may end between poll() and reapFinished() in the last round, so one more
        // poll() lets its failure be delivered. It would also expose a failure that is reported
        // twice.
        links.poll();
        if (*row.why) {
            ASSERT_EQ(failures.size(), 1u) << row.what;
            EXPECT_EQ(failures[0].rfind("https://example.com/page | ", 0), 0u) << failures[0];
            EXPECT_NE(failures[0].find(row.why), std::string::npos) << failures[0];
        } else {
            EXPECT_TRUE(failures.empty()) << row.what;
        }
    }
}

}  // namespace
}  // namespace et
