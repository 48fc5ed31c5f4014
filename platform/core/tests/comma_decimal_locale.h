#pragma once
// Puts the process's numbers in a German locale (decimal comma) while the object lives, as Qt
// does at start-up for a user whose environment asks for one. A machine without that locale
// installed gets one compiled by localedef into a temporary folder; Active() is false only
// where neither works.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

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
        if (!folder_.empty()) {
            if (hadLocPath_)
                setenv("LOCPATH", savedLocPath_.c_str(), 1);
            else
                unsetenv("LOCPATH");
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
    bool Compile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kes-locale-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return false;
        folder_ = pattern;
        // localedef answers 1 for mere warnings: the compiled folder is what counts.
        const std::string command = "localedef -i de_DE -f UTF-8 '" + folder_ + "/de_DE.UTF-8' >/dev/null 2>&1";
        (void)std::system(command.c_str());
        std::error_code error;
        if (!std::filesystem::exists(folder_ + "/de_DE.UTF-8/LC_NUMERIC", error))
            return false;
        if (const char* path = std::getenv("LOCPATH")) {
            hadLocPath_ = true;
            savedLocPath_ = path;
        }
        setenv("LOCPATH", folder_.c_str(), 1);
        return true;
    }

    std::string saved_;
    std::string folder_;
    std::string savedLocPath_;
    bool hadLocPath_ = false;
    bool active_ = false;
};
