/*
 * Listens before the constructor returns, so a client can connect as soon as it has the Url, while
 * a thread of its own accepts the one connection and answers it.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace velkaro {

/// Answers one request on a free local port with the given bytes, and keeps the line open until the client hangs up.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string answer) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Port zero makes bind pick a free one, and getsockname writes it back into address for Url.
    if (bind(listener, generic, size) != 0 || listen(listener, 1) != 0 || getsockname(listener, generic, &size) != 0) {
      close(listener);
      throw std::runtime_error("Cannot listen on the loopback interface");
    }
    thread = std::thread([this, answer = std::move(answer)] { Serve(answer); });
  }

  ~LoopbackServer() {
    // Wakes an accept that no client ever reached, so that join can return; the descriptor is
    // closed once the thread no longer uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)); }

 private:
  void Serve(const std::string& answer) const {
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) return;
    char request[4096];
    if (read(client, request, sizeof request) > 0) send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    while (read(client, request, sizeof request) > 0) continue;
    close(client);
  }

  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  int listener;
  std::thread thread;
};

}  // namespace velkaro
