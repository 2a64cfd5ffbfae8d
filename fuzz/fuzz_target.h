#pragma once
// The entry points every fuzz target defines: called by libFuzzer, or by the
// replay program for the committed corpus. LLVMFuzzerInitialize runs once,
// before the first input (one_thread.cpp).

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
