#include <gtest/gtest.h>
#include <pthread.h>

#include <exception>
#include <functional>

#include "run_fixture.h"

namespace zen {
namespace {

using test::Bytes;
using test::RunHome;

// Runs `work` on a thread of its own with a stack of `bytes`; a failure inside comes back here.
void RunOnStack(std::size_t bytes, const std::function<void()>& work) {
    struct Job {
        const std::function<void()>* work;
        std::exception_ptr failure;
    } job{&work, nullptr};
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
    pthread_t thread;
    auto run = [](void* arg) -> void* {
        auto* j = static_cast<Job*>(arg);
        try {
            (*j->work)();
        } catch (...) {
            j->failure = std::current_exception();
        }
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, &job), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    if (job.failure) std::rethrow_exception(job.failure);
}

// Each stock is a screen step of its own: a run over three markets needs no more stack than one.
TEST(RunStack, ThreeMarketsOfTwoThousandStocksOnAHalfMegabyteStack) {
    constexpr int Stocks = 2000;
    RunHome h;
    for (int m = 1; m <= 3; ++m) h.WriteMarket(m, Stocks);
    h.Use(0, 1);
    RunOnStack(512 * 1024, [&] { h.Run("21{Enter}{Enter}"); });
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別A ");
    for (int m = 1; m <= 3; ++m) {
        const Bytes master = h.MasterBytes(m);
        int analysed = 0;
        for (int RC = 1; RC <= Stocks; ++RC) {
            Bytes r(master.begin() + (RC - 1) * MasterRecordLength, master.begin() + RC * MasterRecordLength);
            analysed += StockMasterRecord(r).Get(mf::DW) == 1 ? 1 : 0;
        }
        EXPECT_EQ(analysed, Stocks) << "market " << m;
    }
}

}  // namespace
}  // namespace zen
