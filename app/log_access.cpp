#include "log_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool canOpenLog(const std::string& path) {
    const int test = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (test < 0) {
        return false;
    }
    struct stat status {};
    const bool directory = ::fstat(test, &status) == 0 && S_ISDIR(status.st_mode);
    ::close(test);
    return !directory;
}
