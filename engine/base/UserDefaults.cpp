/*
 * Keeps typed values by key in memory and stores them in one file that is replaced as a whole. The
 * constructor loads it through Load and Parse; getters and setters then work on values_, and Set
 * marks the store dirty when a value changes. Flush writes a dirty store: Serialise builds the
 * text, and WriteFile puts it in a temporary file that is renamed over the old one. A file that
 * cannot be read blocks saving through writable_, while a damaged one is moved aside to make room
 * for a new one.
 */
#include "engine/base/UserDefaults.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine
{

namespace
{

const char* const tag = "engine";

// File layout: a header line, one record per value, then a line with the record count, so a
// truncated file is noticed. A record is
//     <type> ' ' <key length> ' ' <key bytes> ' ' <value> '\n'
// with the type 'b' (value 0 or 1), 'i' (decimal), 'f' (the float's bits as 8 hex digits) or
// 's' (<length> ' ' <bytes>). Lengths make keys and strings free to hold any byte.
const char* const header = "orvane-user-defaults 1\n";

// Storing the bits brings a float back exactly, without rounding through decimal text: 1.0f is
// kept as 3f800000. Copying with memcpy respects the aliasing rules, which a pointer cast would
// not.
uint32_t FloatBits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float BitsFloat(uint32_t bits)
{
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A forward-only reader over the file's text; every read fails once anything was wrong.
class Cursor
{
public:
    // Holds a reference, so the text must outlive the cursor.
    explicit Cursor(const std::string& text) : text(text) {}

    bool AtEnd() const { return position == text.size(); }

    bool Literal(const char* literal)
    {
        const size_t length = std::strlen(literal);
        // A text that ends early simply does not match. The position moves only on a match, which
        // lets Parse try "end " before it reads a record from the same place.
        if (text.compare(position, length, literal) != 0)
        {
            return false;
        }
        position += length;
        return true;
    }

    bool Char(char& c)
    {
        if (AtEnd())
        {
            return false;
        }
        c = text[position++];
        return true;
    }

    template <typename Number> bool Decimal(Number& value, int base = 10)
    {
        const char* begin = text.data() + position;
        const char* end = text.data() + text.size();
        // from_chars skips no spaces and accepts no plus sign, and a number out of range is an
        // error. For the unsigned lengths a minus sign fails as well.
        const auto result = std::from_chars(begin, end, value, base);
        if (result.ec != std::errc())
        {
            return false;
        }
        position += static_cast<size_t>(result.ptr - begin);
        return true;
    }

    bool Bytes(size_t length, std::string& bytes)
    {
        // Compared with what is left, because position + length could overflow when a damaged file
        // gives a huge length.
        if (length > text.size() - position)
        {
            return false;
        }
        bytes.assign(text, position, length);
        position += length;
        return true;
    }

    // From "5 hello" this reads 5, the space and then exactly five bytes, so the string itself may
    // hold spaces or newlines.
    bool LengthPrefixed(std::string& bytes)
    {
        size_t length = 0;
        return Decimal(length) && Literal(" ") && Bytes(length, bytes);
    }

private:
    const std::string& text;
    size_t position = 0;
};

bool ReadWhole(std::FILE* file, std::string& text)
{
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    {
        text.append(buffer, count);
    }
    // fread gives 0 both at the end and on an error; ferror tells them apart.
    return std::ferror(file) == 0;
}

bool MakeFolders(const std::string& folder)
{
    // For "/home/a/b" the parts are "/home", "/home/a" and, once no slash is left, the whole path.
    // Starting at 1 steps over the leading slash.
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1))
    {
        const std::string part = folder.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
        {
            return false;
        }
        if (slash == std::string::npos)
        {
            break;
        }
    }
    // mkdir reports EEXIST for a plain file of that name too, so the last part is checked to be a
    // folder.
    struct stat info = {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path)
{
    struct stat info = {};
    // lstat does not follow links, so a link to nothing counts as existing and SetAside will not
    // rename over it.
    return ::lstat(path.c_str(), &info) == 0;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    // A relative HOME is passed over for the password database; the current folder is the last
    // resort.
    if (home != nullptr && home[0] == '/')
    {
        return home;
    }
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : ".";
}

// Returns a reference to the pointer, so Shared can fill it and FlushShared can look at it without
// making a store.
UserDefaults*& SharedStore()
{
    static UserDefaults* store = nullptr;
    return store;
}

} // namespace

UserDefaults::UserDefaults(std::string folder)
    : folder_(std::move(folder)), path_(folder_ + "/" + fileName)
{
    Load();
}

// No file at all starts an empty store. A file that cannot be opened or read blocks saving, and
// one of the wrong kind or with damaged content is set aside.
void UserDefaults::Load()
{
    struct stat entry = {};
    if (::lstat(path_.c_str(), &entry) != 0)
    {
        // ENOENT is the ordinary first run. With any other error a file may well be there, so it
        // must not be replaced.
        if (errno != ENOENT)
        {
            SetUnreadable(std::strerror(errno));
        }
        return;
    }
    const bool link = S_ISLNK(entry.st_mode);
    // A pipe or device is never waited on.
    const int descriptor = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
    {
        // After a successful lstat, ENOENT means that the link's target is missing and ELOOP that
        // the links run in a circle or too deep. Neither holds values that a save could destroy.
        if (link && (errno == ENOENT || errno == ELOOP))
        {
            Log::Print(Log::Warn, tag,
                       "user defaults %s is a link to nothing: starting with defaults, the next "
                       "save puts a file in its place",
                       path_.c_str());
        }
        else
        {
            SetUnreadable(std::strerror(errno));
        }
        return;
    }
    struct stat info = {};
    // Asks the open descriptor rather than the path, so the check applies to the very file that is
    // read.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(descriptor);
        SetAside("not a regular file");
        return;
    }
    if (link)
    {
        Log::Print(Log::Warn, tag,
                   "user defaults %s is a link: read through it, the next save puts a file in "
                   "its place",
                   path_.c_str());
    }
    // Once this succeeds the stream owns the descriptor and fclose closes both; only on failure is
    // it closed by hand.
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (file == nullptr)
    {
        ::close(descriptor);
        SetUnreadable(std::strerror(errno));
        return;
    }
    std::string text;
    const bool read = ReadWhole(file, text);
    std::fclose(file);
    if (!read)
    {
        SetUnreadable("read error");
        return;
    }
    if (!Parse(text))
    {
        // Parse stores records as it goes, so those taken before the damage was met are dropped
        // here.
        values_.clear();
        SetAside("damaged");
    }
}

void UserDefaults::SetUnreadable(const char* reason)
{
    // From now on Flush refuses to save changes, which keeps a file whose content is unknown from
    // being overwritten.
    writable_ = false;
    readError_ = "the progress store " + path_ + " cannot be read (" + reason + ")";
    Log::Print(Log::Error, tag, "%s: it is left as it is and nothing is saved", readError_.c_str());
}

void UserDefaults::SetAside(const char* reason)
{
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    ::localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = path_ + ".damaged-" + stamp;
    // The stamp counts whole seconds, so a second file set aside within the same second gets "-1"
    // at its end, the next "-2".
    for (int n = 1; Exists(aside); ++n)
    {
        aside = path_ + ".damaged-" + stamp + "-" + std::to_string(n);
    }
    if (std::rename(path_.c_str(), aside.c_str()) == 0)
    {
        Log::Print(Log::Warn, tag, "user defaults %s (%s): kept as %s, starting with defaults",
                   path_.c_str(), reason, aside.c_str());
        return;
    }
    // The file is still in its place and a save would overwrite it, so saving is turned off.
    writable_ = false;
    Log::Print(Log::Error, tag,
               "user defaults %s (%s) cannot be moved aside (%s): changes will not be saved",
               path_.c_str(), reason, std::strerror(errno));
}

// Takes "i 5 score 42\n" as type i, a key of five bytes and the number 42; "end 1\n" must then
// close the text. On failure values_ may already hold some records, which the caller has to clear.
bool UserDefaults::Parse(const std::string& text)
{
    Cursor cursor(text);
    if (!cursor.Literal(header))
    {
        return false;
    }
    size_t records = 0;
    // A record cannot pass for the end line, as its second character is a space. A text cut off
    // before the end line fails at the next Char.
    while (!cursor.Literal("end "))
    {
        char type = 0;
        size_t keyLength = 0;
        std::string key;
        if (!cursor.Char(type) || !cursor.Literal(" ") || !cursor.Decimal(keyLength) ||
            !cursor.Literal(" ") || !cursor.Bytes(keyLength, key) || !cursor.Literal(" "))
        {
            return false;
        }
        Value value;
        switch (type)
        {
        case 'b':
        {
            int flag = 0;
            if (!cursor.Decimal(flag) || (flag != 0 && flag != 1))
            {
                return false;
            }
            value = flag == 1;
            break;
        }
        case 'i':
        {
            int number = 0;
            if (!cursor.Decimal(number))
            {
                return false;
            }
            value = number;
            break;
        }
        case 'f':
        {
            std::string digits;
            uint32_t bits = 0;
            // The digits are checked first because from_chars would stop at a bad one and still
            // report success for those before it. Capitals are refused, as Serialise writes lower
            // case.
            if (!cursor.Bytes(8, digits) ||
                digits.find_first_not_of("0123456789abcdef") != std::string::npos)
            {
                return false;
            }
            std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
            value = BitsFloat(bits);
            break;
        }
        case 's':
        {
            std::string bytes;
            if (!cursor.LengthPrefixed(bytes))
            {
                return false;
            }
            value = std::move(bytes);
            break;
        }
        default:
            return false;
        }
        // emplace does not replace an entry, so a key that occurs twice makes the file count as
        // damaged.
        if (!cursor.Literal("\n") || !values_.emplace(std::move(key), std::move(value)).second)
        {
            return false;
        }
        ++records;
    }
    size_t count = 0;
    // The count shows up lost records, and AtEnd refuses bytes after the end line.
    return cursor.Decimal(count) && cursor.Literal("\n") && cursor.AtEnd() && count == records;
}

std::string UserDefaults::Serialise() const
{
    std::string text = header;
    for (const auto& [key, value] : values_)
    {
        // The letter is picked by the variant's index, so this order has to follow the order of
        // the types in Value.
        static const char types[] = {'b', 'i', 'f', 's'};
        text += types[value.index()];
        text += ' ' + std::to_string(key.size()) + ' ' + key + ' ';
        if (const bool* flag = std::get_if<bool>(&value))
        {
            text += *flag ? '1' : '0';
        }
        else if (const int* number = std::get_if<int>(&value))
        {
            text += std::to_string(*number);
        }
        else if (const float* real = std::get_if<float>(&value))
        {
            char digits[9] = {};
            // The zero padding matters, since Parse takes exactly eight digits: 0.0f is written as
            // 00000000. The ninth char holds the terminator.
            std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(FloatBits(*real)));
            text += digits;
        }
        else
        {
            const std::string& bytes = std::get<std::string>(value);
            text += std::to_string(bytes.size()) + ' ' + bytes;
        }
        text += '\n';
    }
    text += "end " + std::to_string(values_.size()) + "\n";
    return text;
}

bool UserDefaults::GetBool(const std::string& key, bool defaultValue) const
{
    const auto found = values_.find(key);
    // A key stored under another type counts as missing: get_if gives null and the default is
    // returned, with no conversion. The other getters keep the same rule.
    const bool* value = found == values_.end() ? nullptr : std::get_if<bool>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

int UserDefaults::GetInt(const std::string& key, int defaultValue) const
{
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

float UserDefaults::GetFloat(const std::string& key, float defaultValue) const
{
    const auto found = values_.find(key);
    const float* value = found == values_.end() ? nullptr : std::get_if<float>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

std::string UserDefaults::GetString(const std::string& key, const std::string& defaultValue) const
{
    const auto found = values_.find(key);
    const std::string* value =
        found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void UserDefaults::SetBool(const std::string& key, bool value)
{
    Set(key, value);
}

void UserDefaults::SetInt(const std::string& key, int value)
{
    Set(key, value);
}

void UserDefaults::SetFloat(const std::string& key, float value)
{
    Set(key, value);
}

void UserDefaults::SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

void UserDefaults::Set(const std::string& key, Value value)
{
    auto found = values_.find(key);
    // Setting an equal value again leaves the store clean and costs no write. A change of type
    // counts as a change even when the values look alike, such as true and 1.
    if (found != values_.end() && found->second.index() == value.index())
    {
        // Floats are compared by their bits: a NaN never equals itself and would mark the store
        // dirty each time, while 0.0 and -0.0 compare equal and the change would be lost.
        const float* old = std::get_if<float>(&found->second);
        const bool same = old != nullptr ? FloatBits(*old) == FloatBits(std::get<float>(value))
                                         : found->second == value;
        if (same)
        {
            return;
        }
    }
    values_[key] = std::move(value);
    dirty_ = true;
}

bool UserDefaults::Flush()
{
    // Nothing to save counts as success, even when the store may not be written.
    if (!dirty_)
    {
        return true;
    }
    if (!writable_)
    {
        // Silent, as SetUnreadable and SetAside log when they clear writable_.
        return false;
    }
    const std::string error =
        MakeFolders(folder_) ? WriteFile(path_, Serialise()) : "cannot make the folder";
    if (!error.empty())
    {
        // The director retries every frame; one line per run of failures is enough.
        if (!failing_)
        {
            Log::Print(Log::Error, tag,
                       "user defaults: writing %s failed (%s), the old file is kept", path_.c_str(),
                       error.c_str());
        }
        // dirty_ stays set, so the next call tries again with the values as they are then.
        failing_ = true;
        return false;
    }
    // Ends the run of failures, so a later one is logged again.
    failing_ = false;
    dirty_ = false;
    return true;
}

// Returns an empty string on success, else the reason. The target changes only through the rename,
// after the temporary file is complete, so an earlier failure leaves the old file whole.
std::string UserDefaults::WriteFile(const std::string& target, const std::string& text)
{
    // A stale temporary file (or whatever was planted under its name: a link, a pipe, a
    // folder) is removed, and a new one made exclusively: an existing file or link there is
    // never written through.
    const std::string temporary = target + ".tmp";
    // Kept only to explain a failed open: what could not be removed is then the likelier cause
    // than errno's "file exists".
    std::error_code removal;
    std::filesystem::remove_all(temporary, removal);
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
    {
        return "cannot make " + temporary + ": " +
               (removal ? removal.message() : std::string(std::strerror(errno)));
    }
    size_t written = 0;
    // write may take part of the text or be interrupted by a signal, so each round goes on from
    // the bytes already written.
    while (written < text.size())
    {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
        {
            continue;
        }
        if (count <= 0)
        {
            break;
        }
        written += static_cast<size_t>(count);
    }
    // The bytes are synced before the rename; otherwise a crash could leave the target's name on
    // an incomplete file. close is checked as well, because it can report a late write error.
    const bool complete = written == text.size() && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    std::string error;
    if (!complete || !closed)
    {
        error = "the temporary file could not be written";
    }
    else if (!ReplaceFile(temporary, target))
    {
        error = "the temporary file could not replace the old one";
    }
    if (!error.empty())
    {
        ::unlink(temporary.c_str());
        return error;
    }
    // Syncing the folder helps the rename itself survive a crash. The new file is already in
    // place, so a failure here is not reported.
    const int folderDescriptor = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0)
    {
        ::fsync(folderDescriptor);
        ::close(folderDescriptor);
    }
    return error;
}

bool UserDefaults::ReplaceFile(const std::string& from, const std::string& to)
{
    // rename replaces an existing target in one step, so there is no moment without a file under
    // that name.
    return std::rename(from.c_str(), to.c_str()) == 0;
}

UserDefaults& UserDefaults::Shared()
{
    // Never destroyed, so a flush from a late exit path still finds it.
    if (SharedStore() == nullptr)
    {
        SharedStore() = new UserDefaults(DefaultFolder());
    }
    return *SharedStore();
}

void UserDefaults::FlushShared()
{
    // Going through Shared here would make and load a store that nobody has used, just to find
    // nothing to save.
    if (SharedStore() != nullptr)
    {
        // A failure is logged by Flush and leaves the store dirty, so the next flush tries again.
        static_cast<void>(SharedStore()->Flush());
    }
}

// ORVANE_DATA_DIR comes first and is taken as it is, even when relative. XDG_DATA_HOME counts only
// when absolute: "/data" gives "/data/orvane". Otherwise the folder lies under the home folder.
std::string UserDefaults::DefaultFolder()
{
    const char* data = std::getenv("ORVANE_DATA_DIR");
    if (data != nullptr && data[0] != '\0')
    {
        return data;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/')
    {
        return std::string(xdg) + "/orvane";
    }
    return HomeFolder() + "/.local/share/orvane";
}

} // namespace engine
