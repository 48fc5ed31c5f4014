#pragma once
// Puts the process's numbers in a German locale (decimal comma) while the object lives, as Qt
// does at start-up for a user whose environment asks for one. A machine without that locale
// installed gets one compiled by localedef into the temporary folder; Active() is false only
// where neither works.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

class CommaDecimalLocale {
public:
    CommaDecimalLocale()
    {
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        saved_ = old ? old : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (Use(name))
                return;
        if (Compile())
            Use("de_DE.UTF-8");
    }
    ~CommaDecimalLocale()
    {
        std::setlocale(LC_NUMERIC, saved_.c_str());
        if (changedLocPath_) {
            if (hadLocPath_)
                setenv("LOCPATH", savedLocPath_.c_str(), 1);
            else
                unsetenv("LOCPATH");
        }
        if (!folder_.empty()) {
            std::error_code error;
            std::filesystem::remove_all(folder_, error);
        }
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool Active() const { return active_; }

private:
    bool Use(const char* name)
    {
        if (!std::setlocale(LC_NUMERIC, name))
            return false;
        active_ = std::localeconv()->decimal_point[0] == ',';
        if (!active_)
            std::setlocale(LC_NUMERIC, saved_.c_str());
        return active_;
    }
    // Compiled once per user and kept in the temporary folder for the test processes after.
    bool Compile()
    {
        const std::string cache =
            (std::filesystem::temp_directory_path() / ("kes-de-locale-" + std::to_string(getuid()))).string();
        if (!Usable(cache)) {
            std::string made = cache + "-XXXXXX";
            if (!mkdtemp(made.data()))
                return false;
            // localedef answers 1 for mere warnings: the compiled folder is what counts.
            const std::string command = "localedef -i de_DE -f UTF-8 '" + made + "/de_DE.UTF-8' >/dev/null 2>&1";
            (void)std::system(command.c_str());
            std::error_code error;
            if (!std::filesystem::exists(made + "/de_DE.UTF-8/LC_NUMERIC", error)) {
                std::filesystem::remove_all(made, error);
                return false;
            }
            if (std::rename(made.c_str(), cache.c_str()) != 0)
                folder_ = made; // another process was first: this one's copy goes at the end
        }
        if (const char* path = std::getenv("LOCPATH")) {
            hadLocPath_ = true;
            savedLocPath_ = path;
        }
        setenv("LOCPATH", folder_.empty() ? cache.c_str() : folder_.c_str(), 1);
        changedLocPath_ = true;
        return true;
    }
    // A folder of this user's own that nobody else can write into, holding the compiled locale.
    static bool Usable(const std::string& folder)
    {
        struct stat st;
        std::error_code error;
        return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
            (st.st_mode & 022) == 0 && std::filesystem::exists(folder + "/de_DE.UTF-8/LC_NUMERIC", error);
    }

    std::string saved_;
    std::string folder_;
    std::string savedLocPath_;
    bool hadLocPath_ = false;
    bool changedLocPath_ = false;
    bool active_ = false;
};
