#pragma once
// The failure of a component write that had nowhere to write to.
#include <exception>
#include <string>

class SpiritComponentExcept : public std::exception {
public:
    explicit SpiritComponentExcept(std::string message);
    ~SpiritComponentExcept() override;

    const char* what() const noexcept override;

private:
    std::string message_;
};
