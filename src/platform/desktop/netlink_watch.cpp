/*
 * Turns kernel messages about links and addresses into plain calls of changed_. start() opens the
 * socket and a pipe and hands both to the object, whose thread sleeps in run() until one of them
 * has something. The messages are thrown away unparsed, since their arrival alone says that
 * something changed. The destructor ends the thread through the pipe.
 */
#include "platform/desktop/netlink_watch.h"

#include <fcntl.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace et {

std::unique_ptr<NetlinkWatch> NetlinkWatch::start(Log& log, std::function<void(bool lasting)> changed) {
    const int s = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (s < 0) {
        log.line(std::string("network: no change events (") + std::strerror(errno) + "); polling instead");
        return nullptr;
    }
    sockaddr_nl at{};
    at.nl_family = AF_NETLINK;
    at.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    int stop[2];
    if (::bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::pipe2(stop, O_CLOEXEC) != 0) {
        log.line(std::string("network: no change events (") + std::strerror(errno) + "); polling instead");
        ::close(s);
        return nullptr;
    }
    return std::unique_ptr<NetlinkWatch>(new NetlinkWatch(s, stop[0], stop[1], std::move(changed)));
}

// thread_ is the last member, so the descriptors and changed_ are ready before run() starts.
NetlinkWatch::NetlinkWatch(int socket, int stop_read, int stop_write, std::function<void(bool lasting)> changed)
    : socket_(socket), stop_read_(stop_read), stop_write_(stop_write), changed_(std::move(changed)),
      thread_([this] { run(); }) {}

NetlinkWatch::~NetlinkWatch() {
    ::close(stop_write_);  // the thread wakes to the pipe's end
    // Joined before the other two descriptors close, or the thread could poll a closed or reused
    // one. The watch must not be destroyed from inside changed_: a thread cannot join itself.
    thread_.join();
    ::close(stop_read_);
    ::close(socket_);
}

void NetlinkWatch::run() {
    std::array<char, 8192> buffer;
    for (;;) {
        std::array<pollfd, 2> fds{pollfd{socket_, POLLIN, 0}, pollfd{stop_read_, POLLIN, 0}};
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        if (!fds[0].revents) continue;
        // One call for a burst: a cable plugged in brings a link message and
        // then one per address. An overrun (ENOBUFS) is a change too.
        ssize_t got = 0;
        do got = ::recv(socket_, buffer.data(), buffer.size(), 0);
        while (got > 0 || (got < 0 && (errno == EINTR || errno == ENOBUFS)));
        // A drained socket (EAGAIN) is the normal end of a burst; any other end means no more
        // events, so the last call passes false.
        const bool lasting = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        changed_(lasting);
        if (!lasting) return;
    }
}

}  // namespace et
