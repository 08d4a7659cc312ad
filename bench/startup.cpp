// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, memory and idle figures of a program under X, against a reference program, measured
// side by side in alternating runs: from exec until its window is mapped, until a probe pixel
// shows its first content, its peak resident memory after idling 3 s, and the CPU time and
// wake-ups it spends while it waits for input for 10 s (in the first three runs), counted from
// 11 s after the start, once the caret has stopped blinking.
//
// usage: bench_startup RUNS PROGRAM X Y REFERENCE X Y [IDLE_RUNS]
// X Y: a pixel that is background until the program has painted its content there.
// IDLE_RUNS: how many of the first runs also watch the idle program (3 unless given).

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program
{
    std::string path;
    int x = 0, y = 0;
};

struct Sample
{
    double mapped = 0, painted = 0, peakMb = 0, idleCpuMs = 0, idleWakeups = 0;
};

double since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::uint32_t pixel(xcb_connection_t *connection, xcb_window_t root, int x, int y)
{
    auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, 1, 1, ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookie, nullptr);
    std::uint32_t value = 0;
    if (reply && xcb_get_image_data_length(reply) >= 4)
        std::memcpy(&value, xcb_get_image_data(reply), 4);
    free(reply);
    return value & 0xffffff;
}

long statusField(pid_t pid, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

double cpuMs(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i)
        fields >> skip;
    long user = 0, system = 0;
    fields >> user >> system;
    return 1000.0 * double(user + system) / double(sysconf(_SC_CLK_TCK));
}

int IdleRuns = 3;

Sample measure(xcb_connection_t *connection, xcb_window_t root, const Program &program, bool idle)
{
    const std::uint32_t background = pixel(connection, root, program.x, program.y);
    Sample sample;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.path.c_str(), program.path.c_str(), nullptr);
        _exit(127);
    }
    // Waits with a deadline: a program that never maps a window must not stop the benchmark.
    pollfd server {xcb_get_file_descriptor(connection), POLLIN, 0};
    while (sample.mapped == 0 && since(start) < 20000) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            poll(&server, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            sample.mapped = since(start);
        free(event);
    }
    // Polls gently, so that the X server spends its time on the program, not on the probe.
    while (sample.painted == 0 && since(start) < 20000) {
        if (pixel(connection, root, program.x, program.y) != background)
            sample.painted = since(start);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(250));
    }

    std::this_thread::sleep_for(std::chrono::seconds(3));
    sample.peakMb = double(statusField(pid, "VmHWM")) / 1024.0;
    if (idle) {
        // The caret blinks for 10 s after the last input; idle starts when it rests.
        std::this_thread::sleep_for(std::chrono::seconds(8));
        const double cpuBefore = cpuMs(pid);
        const long wakeupsBefore = statusField(pid, "voluntary_ctxt_switches")
            + statusField(pid, "nonvoluntary_ctxt_switches");
        std::this_thread::sleep_for(std::chrono::seconds(10));
        sample.idleCpuMs = cpuMs(pid) - cpuBefore;
        sample.idleWakeups
            = double(statusField(pid, "voluntary_ctxt_switches")
                     + statusField(pid, "nonvoluntary_ctxt_switches") - wakeupsBefore);
    }

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Unmap events of the old window must not count as the next run's map.
    xcb_generic_event_t *event;
    while ((event = xcb_poll_for_event(connection)))
        free(event);
    return sample;
}

struct Summary
{
    double median, low, high;
};

Summary summary(std::vector<double> values)
{
    if (values.empty())
        return {0, 0, 0};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 8 && argc != 9) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM X Y REFERENCE X Y [IDLE_RUNS]\n", argv[0]);
        return 2;
    }
    if (argc == 9)
        IdleRuns = std::atoi(argv[8]);
    const int runs = std::atoi(argv[1]);
    const Program programs[2] = {{argv[2], std::atoi(argv[3]), std::atoi(argv[4])},
                                 {argv[5], std::atoi(argv[6]), std::atoi(argv[7])}};
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    // The order alternates from run to run, so that neither program always starts second.
    std::vector<Sample> samples[2];
    for (int run = 0; run < runs; ++run)
        for (int which = 0; which < 2; ++which) {
            const int p = (run + which) % 2;
            samples[p].push_back(measure(connection, root, programs[p], run < IdleRuns));
        }

    const auto column = [&samples](int which, double Sample::*field) {
        std::vector<double> values;
        for (std::size_t i = 0; i < samples[which].size(); ++i)
            if (int(i) < IdleRuns || (field != &Sample::idleCpuMs && field != &Sample::idleWakeups))
                values.push_back(samples[which][i].*field);
        return summary(values);
    };
    const struct
    {
        const char *name;
        double Sample::*field;
    } rows[] = {{"mapped (ms)", &Sample::mapped},
                {"first content (ms)", &Sample::painted},
                {"peak RSS after 3 s idle (MB)", &Sample::peakMb},
                {"CPU in 10 s idle (ms)", &Sample::idleCpuMs},
                {"wake-ups in 10 s idle", &Sample::idleWakeups}};
    // The ratio of each round's two starts, side by side in time, and its spread over rounds.
    const auto ratios = [&samples](double Sample::*field) {
        std::vector<double> values;
        for (std::size_t i = 0; i < samples[0].size(); ++i)
            if (samples[1][i].*field > 0)
                values.push_back(samples[0][i].*field / (samples[1][i].*field));
        std::sort(values.begin(), values.end());
        const auto at = [&values](double q) {
            return values.empty() ? 0.0 : values[std::size_t(q * double(values.size() - 1) + 0.5)];
        };
        return Summary {at(0.5), at(0.1), at(0.9)};
    };
    std::printf("%d runs each, alternating; median [min-max]; ratio round by round: median "
                "[10th-90th percentile]\n",
                runs);
    std::printf("| what | %s | %s | ratio of medians | ratio round by round |\n"
                "|---|---|---|---|---|\n",
                programs[0].path.c_str(), programs[1].path.c_str());
    for (const auto &row : rows) {
        const Summary a = column(0, row.field), b = column(1, row.field);
        const bool idle = row.field == &Sample::idleCpuMs || row.field == &Sample::idleWakeups;
        const Summary r = idle ? Summary {0, 0, 0} : ratios(row.field);
        std::printf("| %s | %.1f [%.1f-%.1f] | %.1f [%.1f-%.1f] | %.2f | %.2f [%.2f-%.2f] |\n",
                    row.name, a.median, a.low, a.high, b.median, b.low, b.high,
                    b.median > 0 ? a.median / b.median : 0.0, r.median, r.low, r.high);
    }
    xcb_disconnect(connection);
    return 0;
}
