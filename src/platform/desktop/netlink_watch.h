#pragma once
// Linux tells about network changes as they happen: a route netlink socket
// subscribed to link and address changes. A thread of the watch's own sleeps
// on it (and on a pipe that ends it) and calls `changed` for each burst of
// messages, so nothing runs while nothing changes. Should the socket fail,
// `changed` is called a last time with false: from then on nobody tells.
#include <functional>
#include <memory>
#include <thread>

#include "platform/log.h"

namespace et {

class NetlinkWatch {
public:
    // `changed` runs on the watch's thread. Null (logged) where the socket
    // cannot be had: the caller then polls.
    static std::unique_ptr<NetlinkWatch> start(Log& log, std::function<void(bool lasting)> changed);
    ~NetlinkWatch();
    NetlinkWatch(const NetlinkWatch&) = delete;
    NetlinkWatch& operator=(const NetlinkWatch&) = delete;

private:
    NetlinkWatch(int socket, int stop_read, int stop_write, std::function<void(bool lasting)> changed);
    void run();

    int socket_, stop_read_, stop_write_;
    std::function<void(bool lasting)> changed_;
    std::thread thread_;
};

}  // namespace et
