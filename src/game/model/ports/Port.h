#pragma once

namespace velkaro {

/// Base of the interfaces through which the model calls the features above it. Every operation of a port has a
/// harmless default, so the model works alone; a feature overrides them and hands its port to `GameRoot::Install`.
template <class T>
class Port {
 public:
  using Interface = T;

  Port() = default;
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;
  virtual ~Port() = default;
};

}  // namespace velkaro
