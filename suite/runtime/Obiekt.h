#pragma once
// The base of every object the host creates by a published class name, and the reference by which an
// object kept by another (a control, which its parent owns) travels as a value.

namespace runtime {

class Obiekt {
public:
    virtual ~Obiekt();
};

// Refers to an object without keeping it: whoever made the object keeps it and frees it, and the holder
// of the reference uses it only while that owner keeps it (a field while its parent control lives).
template <class T>
class Odwolanie : public Obiekt {
public:
    explicit Odwolanie(T& obiekt) : obiekt_(&obiekt) {}
    T* get() const { return obiekt_; }

private:
    T* obiekt_;
};

}  // namespace runtime
