#pragma once

#include <map>
#include <string>
#include <variant>

// The game's persistent key/value store: bool, int, float and string values under string keys,
// kept in one file in a folder. The file is read when the store is made and written only by
// Flush, atomically (a temporary file in the same folder, flushed, then renamed over the old
// one), so a failed or interrupted write leaves the previous file as it was. A file that cannot
// be understood, or is not a regular file (a pipe, a folder), is moved aside under a new name,
// never overwritten, and the store starts empty. A file that is there but cannot be read (its
// permissions) is left alone and never written over: ReadError says so, and a program stops on
// it. A link to a regular file is read through (and logged); the next write replaces the link
// by a file, never writing through it. The temporary file is made anew and exclusively on every
// write, after whatever stale entry had its name is removed. Keys and strings may hold any
// bytes; floats keep their exact bits.

namespace engine
{

class UserDefaults
{
public:
    // The store in the given folder (created on the first Flush).
    explicit UserDefaults(std::string folder);
    virtual ~UserDefaults() = default;

    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // A key that is absent, or holds a value of another type, reads as the default.
    bool GetBool(const std::string& key, bool defaultValue) const;
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;

    // Setting a key replaces its value and type; the store is dirty unless nothing changed.
    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // True when there are changes that Flush has not written yet.
    bool IsDirty() const { return dirty_; }
    // Writes the store when it is dirty; true when the file holds every value afterwards.
    // On failure the store stays dirty and the old file is untouched.
    [[nodiscard]] bool Flush();

    const std::string& FilePath() const { return path_; }
    // Empty, or one line saying that the store's file is there but could not be read.
    const std::string& ReadError() const { return readError_; }

    // The process-wide store, made on first use in DefaultFolder().
    static UserDefaults& Shared();
    // Flushes the process-wide store if it has been made and is dirty.
    static void FlushShared();
    // ORVANE_DATA_DIR, else $XDG_DATA_HOME/orvane, else ~/.local/share/orvane.
    static std::string DefaultFolder();

    static constexpr const char* fileName = "UserDefaults.dat";

protected:
    // Puts the written temporary file in place of the store file; true on success.
    virtual bool ReplaceFile(const std::string& from, const std::string& to);

private:
    using Value = std::variant<bool, int, float, std::string>;

    void Load();
    void SetAside(const char* reason);
    void SetUnreadable(const char* reason);
    void Set(const std::string& key, Value value);
    std::string Serialise() const;
    bool Parse(const std::string& text);
    // Empty on success, else what went wrong.
    std::string WriteFile(const std::string& target, const std::string& text);

    std::string folder_;
    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    // False when a damaged file could not be moved aside: it is never written over.
    bool writable_ = true;
    std::string readError_;
    // The last Flush failed (its error was logged).
    bool failing_ = false;
};

} // namespace engine
