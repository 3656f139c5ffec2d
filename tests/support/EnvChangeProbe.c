// Test library, preloaded into a program: records every change of the
// environment (setenv, unsetenv, putenv, clearenv) and marks those made while
// another thread of the process runs, where any getenv beside it is undefined
// behaviour. Each change is passed on to the next definition unchanged.
//
// Lines go to the file named by TAPVANE_ENV_PROBE_LOG (appended, one write
// each), else to standard error:
//   <program> <pid>: alone setenv NAME
//   <program> <pid>: BESIDE <n> setenv NAME: <thread name>, ...
// (clearenv names no variable).
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char logPath[4096];

// Read once, at load time, before the program can start a thread.
__attribute__((constructor)) static void ReadLogPath(void)
{
    const char* path = getenv("TAPVANE_ENV_PROBE_LOG");
    if (path && strlen(path) < sizeof logPath)
        strcpy(logPath, path);
}

// Appends printf-style text to a bounded line; text that does not fit is cut.
static void Append(char* line, size_t size, const char* format, ...)
{
    const size_t used = strlen(line);
    if (used + 1 >= size)
        return;
    va_list args;
    va_start(args, format);
    vsnprintf(line + used, size - used, format, args);
    va_end(args);
}

// The name of a thread (or of the process, for "self"), without its line feed.
static void ReadName(const char* taskPath, char* name, size_t size)
{
    name[0] = '\0';
    char path[64];
    snprintf(path, sizeof path, "/proc/self/%s/comm", taskPath);
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    const ssize_t got = read(fd, name, size - 1);
    close(fd);
    name[got > 0 ? got : 0] = '\0';
    name[strcspn(name, "\n")] = '\0';
}

// One line about a change of `what` (the function and the variable's name,
// which need not end in a null byte: `length` bytes of it count).
static void Record(const char* function, const char* what, size_t length)
{
    if (!what)
        what = "";
    char line[1024] = "";
    char name[32];
    ReadName(".", name, sizeof name);
    Append(line, sizeof line, "%s %d: ", name, (int)getpid());

    char others[768] = "";
    int count = 0;
    const pid_t self = gettid();
    DIR* tasks = opendir("/proc/self/task");
    if (tasks) {
        const struct dirent* entry;
        while ((entry = readdir(tasks)) != NULL) {
            if (entry->d_name[0] == '.' || atoi(entry->d_name) == self)
                continue;
            char task[40];
            snprintf(task, sizeof task, "task/%.20s", entry->d_name);
            ReadName(task, name, sizeof name);
            Append(others, sizeof others, "%s%s", count ? ", " : "", name);
            ++count;
        }
        closedir(tasks);
    }
    if (count == 0)
        Append(line, sizeof line, "alone %s%s%.*s\n", function, length ? " " : "", (int)length, what);
    else
        Append(line, sizeof line, "BESIDE %d %s%s%.*s: %s\n", count, function, length ? " " : "", (int)length,
               what, others);
    if (line[strlen(line) - 1] != '\n')
        line[strlen(line) - 1] = '\n';

    const int fd = logPath[0] ? open(logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644) : 2;
    if (fd < 0)
        return;
    if (write(fd, line, strlen(line)) < 0) {
        // Nowhere else to say it.
    }
    if (fd != 2)
        close(fd);
}

// The length of a variable's name: up to its end or its "=", 0 for none.
static size_t NameLength(const char* text)
{
    return text ? strcspn(text, "=") : 0;
}

static void* Next(const char* function)
{
    return dlsym(RTLD_NEXT, function);
}

int setenv(const char* name, const char* value, int overwrite)
{
    Record("setenv", name, NameLength(name));
    int (*real)(const char*, const char*, int) = (int (*)(const char*, const char*, int))Next("setenv");
    return real ? real(name, value, overwrite) : -1;
}

int unsetenv(const char* name)
{
    Record("unsetenv", name, NameLength(name));
    int (*real)(const char*) = (int (*)(const char*))Next("unsetenv");
    return real ? real(name) : -1;
}

int putenv(char* assignment)
{
    Record("putenv", assignment, NameLength(assignment));
    int (*real)(char*) = (int (*)(char*))Next("putenv");
    return real ? real(assignment) : -1;
}

int clearenv(void)
{
    Record("clearenv", "", 0);
    int (*real)(void) = (int (*)(void))Next("clearenv");
    return real ? real() : -1;
}
