// Test program for the environment probe: changes the environment once while
// it runs alone, then in every way while a second thread waits beside it.
// Exit code 0 when every change took effect (the probe passes them on).
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

int main()
{
    bool ok = setenv("PLANT_ALONE", "1", 1) == 0;

    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::thread waiter([&] {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [&] { return done; });
    });
    static char assignment[] = "PLANT_PUTENV=1";
    ok = ok && setenv("PLANT_SETENV", "1", 1) == 0 && std::getenv("PLANT_SETENV");
    ok = ok && putenv(assignment) == 0 && std::getenv("PLANT_PUTENV");
    ok = ok && unsetenv("PLANT_ALONE") == 0 && !std::getenv("PLANT_ALONE");
    ok = ok && clearenv() == 0 && !std::getenv("PLANT_SETENV");
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    wake.notify_one();
    waiter.join();
    return ok ? 0 : 1;
}
