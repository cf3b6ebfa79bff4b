#pragma once
// Whether this is a multi-user installation.
namespace velmor {

class Siec {
public:
    static bool wersjaSieciowa();  // the host's setting
};

}  // namespace velmor
