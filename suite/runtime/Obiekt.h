#pragma once
// The base of every object the host creates by a published class name.

namespace runtime {

class Obiekt {
public:
    virtual ~Obiekt();
};

}  // namespace runtime
