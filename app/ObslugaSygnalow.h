#pragma once
// SIGTERM and SIGINT end the event loop in order, so the host closes its windows and unloads the
// module as on a normal exit. In force for its lifetime; needs the application object.
#include <memory>

class ObslugaSygnalow {
public:
    ObslugaSygnalow();
    ~ObslugaSygnalow();
    ObslugaSygnalow(const ObslugaSygnalow&) = delete;
    ObslugaSygnalow& operator=(const ObslugaSygnalow&) = delete;

private:
    struct Stan;
    std::unique_ptr<Stan> stan_;
};
