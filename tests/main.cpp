/*
 * Runs the selected tests and prints a short report. With more than one selected, the start
 * listener launches this same executable once for each test, prints the totals and exits before
 * the framework runs a test itself. Such a child has one test selected, so that listener steps
 * aside and the test runs as usual, reported by the printer.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

// The game keeps much of its state in statics, so no two tests may share a process.

namespace {

/// Runs the tests that `--gtest_filter` selects, each in a child process, in place of the usual run.
class Isolator final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        // This ends the recursion too: a child's filter selects one test, so it returns here and
        // does not fork again.
        if (all.test_to_run_count() <= 1) {
            return;
        }
        std::string failures;
        int failed = 0;
        for (const std::string& name : SelectedTests(all)) {
            if (!PassesAlone(name)) {
                failures += "FAILED: " + name + "\n";
                ++failed;
            }
        }
        std::printf("%s%d passed, %d failed\n", failures.c_str(), all.test_to_run_count() - failed, failed);
        // `_exit` does not flush stdio, so a summary sent to a pipe or file would be lost.
        std::fflush(stdout);
        _exit(failed == 0 ? 0 : 1);
    }

    static std::vector<std::string> SelectedTests(const testing::UnitTest& all) {
        std::vector<std::string> names;
        for (int i = 0; i < all.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *all.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                if (suite.GetTestInfo(j)->should_run()) {
                    names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
                }
            }
        }
        return names;
    }

    static bool PassesAlone(const std::string& name) {
        const std::string filter = "--gtest_filter=" + name;
        const pid_t child = fork();
        if (child == 0) {
            execl("/proc/self/exe", "unit_tests", filter.c_str(), nullptr);
            _exit(1);
        }
        // Starts as a failure, so a wait that fails is not taken for a pass. Comparing the whole
        // status also fails a child killed by a signal.
        int status = 1;
        waitpid(child, &status, 0);
        return status == 0;
    }
};

/// One line a test, and whatever assertion fails.
class BriefPrinter final : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) {
            std::printf("%s:%d: %s\n", result.file_name(), result.line_number(), result.message());
            std::fflush(stdout);
        }
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        std::printf("%s %s.%s\n", test.result()->Passed() ? "ok    " : "FAILED", test.test_suite_name(), test.name());
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // `Release` hands the printer to the caller, who must delete it.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new Isolator);
    listeners.Append(new BriefPrinter);
    return RUN_ALL_TESTS();
}
