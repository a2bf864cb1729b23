// Linked into every test program: state the engine keeps for the whole process is put back before
// each test, so a test sees the same first-time behaviour alone, in any order and under
// --gtest_repeat (a line logged once by an earlier test must be logged again in the next one).
#include <gtest/gtest.h>

#include "engine/core/debug.h"

namespace {

class ResetProcessState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::Debug::ResetOnceKeys(); }
};

// Appended before gtest_main's RUN_ALL_TESTS runs: static initialisation of this file does it.
[[maybe_unused]] const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetProcessState);
    return true;
}();

}  // namespace
