// SPDX-License-Identifier: MIT
// Start-up benchmark: how long a program takes from process start until its
// window is mapped and until its first frame, and how much resident memory it
// holds then, measured side by side in one run with two floors: A, a bare
// window, and C, a window with one label, one button and a picture.
//
//   bench_startup [-n RUNS] [-w WARMUP] [-v] [-d DIR] [-a MS] PROGRAM TITLE A A_TITLE C C_TITLE
//
// -a reads VmRSS once more MS milliseconds after the first frame, when what a
// program does after its first frame (the game makes its game window) is in.
// -v keeps the children's output; -d saves /proc/<pid>/smaps of each program's
// last run, at the moment of mapping and at the first frame, as
// DIR/<program>.smaps and DIR/<program>.frame.smaps, to see where the memory
// goes.
//
// Needs DISPLAY to name an X server with the DAMAGE extension, with or without
// a window manager (run-startup.sh starts Xvfb, a session bus and openbox).
// The harness listens for CreateNotify and MapNotify on the root window,
// watches every new top-level window for its own MapNotify (a window manager
// maps it inside its frame) and for drawing. It spawns the program, takes the
// time when the top-level window with the wanted title and the child's
// _NET_WM_PID is mapped, stops the child there and reads /proc/<pid>/status
// and the processor time of its threads, lets it go on until its first drawing
// into that window, reads VmRSS again and kills it. Runs alternate between the
// programs, each round in another order, so drift in the machine's load hits
// all of them.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string path;
    std::string title;
    std::string label;
};

struct Sample {
    double ms = 0;           // until the window is mapped
    double frameMs = 0;      // until the first drawing into it
    double cpuMs = 0;        // processor time of all its threads until it is mapped
    double frameRssKiB = 0;  // VmRSS once the first frame is drawn
    double afterRssKiB = 0;  // VmRSS -a milliseconds later
    double rssKiB = 0;
    double anonKiB = 0;
    double fileKiB = 0;
};

struct Options {
    int runs = 30;
    int warmup = 3;
    bool verbose = false;
    std::string smapsDir;
    int afterMs = 0;
    double timeoutS = 20;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    std::exit(1);
}

std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The fields of /proc/<pid>/status that say where the resident memory is.
Sample readMemory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    if (!status) fail("cannot read /proc/" + std::to_string(pid) + "/status");
    Sample s;
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        double kib = 0;
        fields >> key >> kib;
        if (key == "VmRSS:") s.rssKiB = kib;
        if (key == "RssAnon:") s.anonKiB = kib;
        if (key == "RssFile:") s.fileKiB = kib;
    }
    if (s.rssKiB <= 0) fail("no VmRSS for pid " + std::to_string(pid));
    return s;
}

class Display {
public:
    Display() {
        int screenNumber = 0;
        conn_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(conn_) != 0) fail("cannot connect to the X server ($DISPLAY)");
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
        for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
        root_ = it.data->root;
        netWmPid_ = atom("_NET_WM_PID");
        netWmName_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) fail("the X server has no DAMAGE extension");
        damageEvent_ = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
        std::free(
            xcb_damage_query_version_reply(conn_, xcb_damage_query_version(conn_, 1, 1), nullptr));

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* err = xcb_request_check(
            conn_, xcb_change_window_attributes_checked(conn_, root_, XCB_CW_EVENT_MASK, &mask));
        if (err != nullptr) fail("cannot select SubstructureNotify on the root window");
    }
    ~Display() { xcb_disconnect(conn_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Forgets the windows of the previous run.
    void reset() {
        firstDamage_.clear();
        mapped_.clear();
        seen_.clear();
    }

    // Waits until a top-level window of `pid` titled `title` is mapped; gives the
    // window and the moment its MapNotify arrived, or nothing if the child died
    // or the time ran out.
    std::optional<std::pair<xcb_window_t, Clock::time_point>> waitForMap(
        pid_t pid, const std::string& title, Clock::time_point deadline) {
        for (;;) {
            while (!mapped_.empty()) {
                const auto [window, when] = mapped_.front();
                mapped_.erase(mapped_.begin());
                // Without a window manager the root and the window both report it.
                if (!seen_.insert(window).second) continue;
                if (windowPid(window) == pid && windowTitle(window) == title)
                    return std::make_pair(window, when);
            }
            if (!pump(pid, deadline)) return std::nullopt;
        }
    }

    // Waits for the first drawing into `window`: the first frame the program
    // shows in it.
    std::optional<Clock::time_point> waitForFrame(xcb_window_t window, pid_t pid,
                                                  Clock::time_point deadline) {
        for (;;) {
            const auto found = firstDamage_.find(window);
            if (found != firstDamage_.end()) return found->second;
            if (!pump(pid, deadline)) return std::nullopt;
        }
    }

private:
    // Handles the events that have come, or waits a little for more. False when
    // the child ended or the deadline passed.
    bool pump(pid_t pid, Clock::time_point deadline) {
        bool any = false;
        while (xcb_generic_event_t* raw = xcb_poll_for_event(conn_)) {
            any = true;
            const auto arrived = Clock::now();
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> ev(raw, &std::free);
            const uint8_t type = ev->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watch every new top-level window for drawing from its creation on,
                // so that no early frame is missed.
                // A window manager's frames are created here too; they never match.
                const auto* create = reinterpret_cast<const xcb_create_notify_event_t*>(raw);
                if (create->override_redirect == 0 && create->parent == root_) {
                    xcb_damage_create(conn_, xcb_generate_id(conn_), create->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    // Once reparented into a frame, its MapNotify no longer reaches
                    // the root; a window manager maps it only after the reparenting,
                    // so this request is in place in time.
                    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    xcb_change_window_attributes(conn_, create->window, XCB_CW_EVENT_MASK, &mask);
                }
                xcb_flush(conn_);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(raw);
                if (map->override_redirect == 0) mapped_.emplace_back(map->window, arrived);
            } else if (type == damageEvent_) {
                const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(raw);
                firstDamage_.emplace(damage->drawable, arrived);
            }
        }
        if (any) return true;
        if (xcb_connection_has_error(conn_) != 0) fail("lost the X server");
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "bench_startup: child %d ended (status %d) too early\n",
                         static_cast<int>(pid), status);
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
        // Wake up now and then to notice a child that died without a window.
        ::poll(&p, 1, static_cast<int>(std::min<long>(left.count(), 50)));
        return true;
    }

    xcb_atom_t atom(const char* name) {
        auto cookie = xcb_intern_atom(conn_, 0, static_cast<uint16_t>(std::strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(conn_, cookie, nullptr), &std::free);
        if (!reply) fail(std::string("cannot intern ") + name);
        return reply->atom;
    }

    std::string property(xcb_window_t w, xcb_atom_t prop, xcb_atom_t type) {
        auto cookie = xcb_get_property(conn_, 0, w, prop, type, 0, 1024);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(conn_, cookie, nullptr), &std::free);
        if (!reply || reply->type == XCB_NONE) return {};
        const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
        const int len = xcb_get_property_value_length(reply.get());
        return std::string(data, static_cast<std::size_t>(len));
    }

    pid_t windowPid(xcb_window_t w) {
        const std::string value = property(w, netWmPid_, XCB_ATOM_CARDINAL);
        if (value.size() != sizeof(uint32_t)) return -1;
        uint32_t pid = 0;
        std::memcpy(&pid, value.data(), sizeof pid);
        return static_cast<pid_t>(pid);
    }

    std::string windowTitle(xcb_window_t w) {
        std::string title = property(w, netWmName_, utf8_);
        if (title.empty()) title = property(w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
        return title;
    }

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmPid_ = 0;
    xcb_atom_t netWmName_ = 0;
    xcb_atom_t utf8_ = 0;
    uint8_t damageEvent_ = 0;
    std::vector<std::pair<xcb_window_t, Clock::time_point>> mapped_;
    std::set<xcb_window_t> seen_;
    std::map<xcb_window_t, Clock::time_point> firstDamage_;
};

// Processor time of every thread of `pid`, from the scheduler's own account:
// steadier than the wall clock on a busy machine.
double cpuMilliseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    struct CloseDir {
        void operator()(DIR* d) const { closedir(d); }
    };
    std::unique_ptr<DIR, CloseDir> dir(opendir(tasks.c_str()));
    if (!dir) fail("cannot list " + tasks);
    double ns = 0;
    while (const dirent* entry = readdir(dir.get())) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double runNs = 0;
        if (stat >> runNs) ns += runNs;
    }
    return ns / 1e6;
}

void saveSmaps(pid_t pid, const std::string& to) {
    std::ifstream from("/proc/" + std::to_string(pid) + "/smaps");
    std::ofstream out(to);
    if (!from || !out) fail("cannot copy the smaps of " + std::to_string(pid) + " to " + to);
    out << from.rdbuf();
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

Sample runOnce(Display& display, const Program& program, const Options& opt,
               bool keepSmaps = false) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!opt.verbose) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv{const_cast<char*>(program.path.c_str()), nullptr};

    display.reset();
    pid_t pid = 0;
    const auto start = Clock::now();
    const int rc = posix_spawn(&pid, program.path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) fail("cannot start " + program.path + ": " + std::strerror(rc));

    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(opt.timeoutS));
    const auto mapped = display.waitForMap(pid, program.title, deadline);
    if (!mapped) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail("no window titled \"" + program.title + "\" from " + program.path);
    }
    // Freeze the child so the memory read is that of the moment of mapping.
    kill(pid, SIGSTOP);
    int status = 0;
    waitpid(pid, &status, WUNTRACED);
    Sample s = readMemory(pid);
    s.cpuMs = cpuMilliseconds(pid);
    if (keepSmaps && !opt.smapsDir.empty())
        saveSmaps(pid, opt.smapsDir + "/" + program.label + ".smaps");
    s.ms = millisecondsBetween(start, mapped->second);
    kill(pid, SIGCONT);

    const auto frame = display.waitForFrame(mapped->first, pid, deadline);
    if (!frame) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail("no drawing seen in the window \"" + program.title + "\" of " + program.path);
    }
    s.frameMs = millisecondsBetween(start, *frame);
    kill(pid, SIGSTOP);
    waitpid(pid, &status, WUNTRACED);
    s.frameRssKiB = readMemory(pid).rssKiB;
    if (keepSmaps && !opt.smapsDir.empty())
        saveSmaps(pid, opt.smapsDir + "/" + program.label + ".frame.smaps");
    if (opt.afterMs > 0) {
        kill(pid, SIGCONT);
        usleep(static_cast<useconds_t>(opt.afterMs) * 1000);
        kill(pid, SIGSTOP);
        waitpid(pid, &status, WUNTRACED);
        s.afterRssKiB = readMemory(pid).rssKiB;
        if (keepSmaps && !opt.smapsDir.empty())
            saveSmaps(pid, opt.smapsDir + "/" + program.label + ".after.smaps");
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return s;
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double pos = q * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<std::size_t>(pos);
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - static_cast<double>(lo));
}

template <typename Field>
std::vector<double> column(const std::vector<Sample>& samples, Field field) {
    std::vector<double> out;
    out.reserve(samples.size());
    for (const Sample& s : samples) out.push_back(field(s));
    return out;
}

void printRow(const char* label, const char* unit, const std::vector<double>& v) {
    std::printf("  %-40s %-4s %9.2f %9.2f %9.2f %9.2f %9.2f\n", label, unit, quantile(v, 0.5),
                *std::min_element(v.begin(), v.end()), quantile(v, 0.25), quantile(v, 0.75),
                *std::max_element(v.begin(), v.end()));
}

[[noreturn]] void usage() {
    std::fprintf(
        stderr,
        "usage: bench_startup [-n RUNS] [-w WARMUP] [-v] [-d DIR] [-a MS] PROGRAM TITLE A A_TITLE "
        "C C_TITLE\n");
    std::exit(2);
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The three figures of the program against its floors, with their targets.
void printRatio(const std::string& what, double value, const char* unit, double target) {
    std::printf("%-48s %7.3f%-4s (target: at most %.2f%s) %s\n", what.c_str(), value, unit, target,
                unit, value <= target ? "ok" : "OVER");
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    int c = 0;
    while ((c = getopt(argc, argv, "n:w:vd:a:")) != -1) {
        switch (c) {
            case 'n':
                opt.runs = std::atoi(optarg);
                break;
            case 'w':
                opt.warmup = std::atoi(optarg);
                break;
            case 'v':
                opt.verbose = true;
                break;
            case 'd':
                opt.smapsDir = optarg;
                break;
            case 'a':
                opt.afterMs = std::atoi(optarg);
                break;
            default:
                usage();
        }
    }
    constexpr int Count = 3;  // the program, floor A, floor C
    if (argc - optind != 2 * Count || opt.runs < 1 || opt.warmup < 0) usage();
    std::array<Program, Count> programs;
    for (int i = 0; i < Count; ++i)
        programs[i] = {argv[optind + 2 * i], argv[optind + 2 * i + 1],
                       baseName(argv[optind + 2 * i])};

    Display display;
    const std::string loadBefore = loadAverage();
    // Warm the page cache, the font cache and the X server for every program.
    for (int i = 0; i < opt.warmup; ++i)
        for (const Program& p : programs) runOnce(display, p, opt);

    // Each round runs all three in the next of their six orders.
    std::array<int, Count> order{0, 1, 2};
    std::array<std::vector<Sample>, Count> samples;
    for (int i = 0; i < opt.runs; ++i) {
        for (const int which : order)
            samples[which].push_back(runOnce(display, programs[which], opt, i >= opt.runs - 2));
        std::next_permutation(order.begin(), order.end());
    }

    const char* displayName = std::getenv("DISPLAY");
    std::printf(
        "start-up: %d runs of each, alternating, after %d warm-up runs of each (DISPLAY=%s)\n"
        "load average before: %s, after: %s\n",
        opt.runs, opt.warmup, displayName != nullptr ? displayName : "", loadBefore.c_str(),
        loadAverage().c_str());
    std::printf("  %-40s %-4s %9s %9s %9s %9s %9s\n", "", "", "median", "min", "p25", "p75", "max");
    const auto ms = [](const Sample& s) { return s.ms; };
    const auto frame = [](const Sample& s) { return s.frameMs; };
    const auto cpu = [](const Sample& s) { return s.cpuMs; };
    const auto rss = [](const Sample& s) { return s.rssKiB / 1024.0; };
    const auto anon = [](const Sample& s) { return s.anonKiB / 1024.0; };
    const auto file = [](const Sample& s) { return s.fileKiB / 1024.0; };
    const auto frameRss = [](const Sample& s) { return s.frameRssKiB / 1024.0; };
    const auto afterRss = [](const Sample& s) { return s.afterRssKiB / 1024.0; };
    for (int w = 0; w < Count; ++w) {
        const std::string& name = programs[w].label;
        printRow((name + " mapped").c_str(), "ms", column(samples[w], ms));
        printRow((name + " first frame").c_str(), "ms", column(samples[w], frame));
        printRow((name + " CPU until mapped").c_str(), "ms", column(samples[w], cpu));
        printRow((name + " VmRSS").c_str(), "MiB", column(samples[w], rss));
        printRow((name + " RssAnon").c_str(), "MiB", column(samples[w], anon));
        printRow((name + " RssFile").c_str(), "MiB", column(samples[w], file));
        printRow((name + " VmRSS at first frame").c_str(), "MiB", column(samples[w], frameRss));
        if (opt.afterMs > 0)
            printRow((name + " VmRSS " + std::to_string(opt.afterMs) + " ms after").c_str(), "MiB",
                     column(samples[w], afterRss));
    }
    std::printf(
        "  (VmRSS, RssAnon and RssFile are read when the window is mapped; the first\n"
        "   frame is the first drawing the X server sees in that window)\n");

    const auto median = [&](int w, auto field) { return quantile(column(samples[w], field), 0.5); };
    std::printf("medians; A is %s, C is %s\n", programs[1].label.c_str(),
                programs[2].label.c_str());
    const std::string& p = programs[0].label;
    printRatio("time to map, " + p + " / A:", median(0, ms) / median(1, ms), "", 1.10);
    printRatio("time to first frame, " + p + " / C:", median(0, frame) / median(2, frame), "",
               1.05);
    printRatio("VmRSS at first frame, " + p + " - C:", median(0, frameRss) - median(2, frameRss),
               " MiB", 1.5);
    if (opt.afterMs > 0)
        std::printf("%-48s %7.3f MiB\n",
                    ("VmRSS " + std::to_string(opt.afterMs) + " ms after, " + p + " - C:").c_str(),
                    median(0, afterRss) - median(2, afterRss));
    return 0;
}
