// Calls Mewlark's pointer interface on the session bus the ways a caller can: a flood of calls
// sent without waiting for their answers, one call out at a time as the desktop side keeps, many
// calls kept out to count how many a second are served, and one oversized call.
//   pointer_flood flood <calls a second> <seconds>  then waits for the answers
//   pointer_flood single <seconds>       one call out at a time, each given 2 s, until 200
//                                        have been answered or the time is up
//   pointer_flood served <seconds>       1000 calls kept out; answers a second
//   pointer_flood oversized <megabytes>  one call with that many bytes, and what came back
#include <dbus/dbus.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* service = "io.github.mewlark.Mewlark";
constexpr const char* path = "/io/github/mewlark/Mewlark/Pointer";
constexpr const char* interface = "io.github.mewlark.Mewlark.Pointer";
// The bus keeps at most 50,000 calls of one connection waiting for their answers.
constexpr long callsOutPerConnection = 40'000;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

DBusConnection* connect() {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus) {
        std::fprintf(stderr, "no session bus: %s\n", error.message);
        std::exit(1);
    }
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    return bus;
}

DBusMessage* movedTo(double x, double y) {
    DBusMessage* call = dbus_message_new_method_call(service, path, interface, "MovedTo");
    dbus_message_append_args(call, DBUS_TYPE_DOUBLE, &x, DBUS_TYPE_DOUBLE, &y, DBUS_TYPE_INVALID);
    return call;
}

// Reads what has come without waiting; returns the answers among it.
long answersCome(DBusConnection* bus) {
    dbus_connection_read_write(bus, 0);
    long answers = 0;
    while (DBusMessage* message = dbus_connection_pop_message(bus)) {
        const int type = dbus_message_get_type(message);
        answers += type == DBUS_MESSAGE_TYPE_METHOD_RETURN || type == DBUS_MESSAGE_TYPE_ERROR;
        dbus_message_unref(message);
    }
    return answers;
}

void send(DBusConnection* bus, DBusMessage* call) {
    dbus_connection_send(bus, call, nullptr);
    dbus_message_unref(call);
}

// Old positions along a line, none of them where the single caller points afterwards.
int flood(long rate, double seconds) {
    const long total = long(rate * seconds);
    std::vector<DBusConnection*> buses(std::size_t(total / callsOutPerConnection + 1));
    for (DBusConnection*& bus : buses)
        bus = connect();
    const Clock::time_point start = Clock::now();
    long sent = 0, answered = 0;
    while (sent < total) {
        const long due = std::min(total, long(since(start) * double(rate)));
        for (; sent < due; ++sent)
            send(buses[std::size_t(sent / callsOutPerConnection)], movedTo(double(sent % 1000), 5));
        for (DBusConnection* bus : buses)
            answered += answersCome(bus);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double sending = since(start);
    std::printf("flood: %ld calls sent in %.1f s, %ld answered by then\n", sent, sending, answered);
    std::fflush(stdout);
    while (answered < sent && since(start) - sending < 600) {
        for (DBusConnection* bus : buses)
            answered += answersCome(bus);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::printf("flood: %ld answered, the last %.1f s after the flood\n", answered,
                since(start) - sending);
    return 0;
}

// Prints how long it took until a call was answered within 2 s, and how long answers took after.
int single(double seconds) {
    DBusConnection* bus = connect();
    const Clock::time_point start = Clock::now();
    double firstPrompt = -1;
    std::vector<double> waits;
    long unanswered = 0;
    for (int step = 0; since(start) < seconds && waits.size() < 200; ++step) {
        DBusMessage* call = movedTo(1200 + step % 2, 700);
        const Clock::time_point sent = Clock::now();
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* answer = dbus_connection_send_with_reply_and_block(bus, call, 2000, &error);
        dbus_message_unref(call);
        if (!answer) {
            ++unanswered;
            dbus_error_free(&error);
            continue;
        }
        dbus_message_unref(answer);
        if (firstPrompt < 0)
            firstPrompt = since(start);
        waits.push_back(since(sent) * 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
    std::sort(waits.begin(), waits.end());
    if (waits.empty()) {
        std::printf("single: no call answered within 2 s in %.0f s\n", seconds);
        return 1;
    }
    std::printf("single: first answer within 2 s after %.2f s (%ld calls unanswered before); "
                "then %zu answers, median %.2f ms, slowest %.2f ms\n",
                firstPrompt, unanswered, waits.size(), waits[waits.size() / 2], waits.back());
    return 0;
}

int served(double seconds) {
    constexpr long out = 1000;
    DBusConnection* bus = connect();
    long sent = 0, answered = 0;
    const Clock::time_point start = Clock::now();
    while (since(start) < seconds) {
        for (; sent - answered < out; ++sent)
            send(bus, movedTo(double(sent % 1000), 5));
        answered += answersCome(bus);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::printf("served: %.0f calls a second\n", double(answered) / since(start));
    return 0;
}

int oversized(long megabytes) {
    DBusConnection* bus = connect();
    const std::string bytes(std::size_t(megabytes) << 20, 'm');
    const char* data = bytes.data();
    DBusMessage* call = dbus_message_new_method_call(service, path, interface, "MovedTo");
    dbus_message_append_args(call, DBUS_TYPE_ARRAY, DBUS_TYPE_BYTE, &data, int(bytes.size()),
                             DBUS_TYPE_INVALID);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* answer = dbus_connection_send_with_reply_and_block(bus, call, 20'000, &error);
    std::printf("oversized: %ld MB call %s: %s\n", megabytes, answer ? "answered" : "refused",
                answer ? "" : error.name);
    return answer ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "flood" && argc == 4)
        return flood(std::atol(argv[2]), std::atof(argv[3]));
    if (mode == "single" && argc == 3)
        return single(std::atof(argv[2]));
    if (mode == "served" && argc == 3)
        return served(std::atof(argv[2]));
    if (mode == "oversized" && argc == 3)
        return oversized(std::atol(argv[2]));
    std::fprintf(stderr, "usage: pointer_flood flood <calls a second> <seconds> | single "
                         "<seconds> | served <seconds> | oversized <megabytes>\n");
    return 2;
}
