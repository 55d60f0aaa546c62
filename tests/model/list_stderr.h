/*
 * Points std::cerr at a string buffer for the lifetime of the object and puts the previous stream
 * buffer back on destruction. Copying is deleted, so that restore happens exactly once.
 */
#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Collects what is written to std::cerr while it lives.
class CapturedStderr {
public:
    CapturedStderr() : old(std::cerr.rdbuf(buffer.rdbuf())) {}
    ~CapturedStderr() { std::cerr.rdbuf(old); }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    std::string text() const { return buffer.str(); }

    std::vector<std::string> lines() const
    {
        std::vector<std::string> result;
        std::istringstream in(buffer.str());
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }

private:
    // Must be declared before old, because old's initializer uses buffer's stream buffer.
    std::ostringstream buffer;
    std::streambuf* old;
};
