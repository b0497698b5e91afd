/*
 * Turns property-list text into a ParticleDescription. Parse checks the document's outline, then
 * walks the dict as key and value pairs and hands each pair to ReadValue, which finds the member
 * to fill through two tables or through its own cases for maxParticles, blend and texture. Checks
 * that need the whole dict, such as required keys and ranges, come after the walk, so the order of
 * keys in the text does not matter. The first failure ends the parse, and the description may then
 * be partly filled.
 */
#include "engine/ParticleDescription.h"

#include <tinyxml2.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <set>

namespace engine
{

namespace
{

// Ties a key's text to the float member it fills. Another plain float parameter needs only its
// member and a row in the table below; ReadValue picks it up from there.
struct RealKey
{
    const char* name;
    float ParticleDescription::*member;
};

const RealKey realKeys[] = {
    {"duration", &ParticleDescription::duration},
    {"emissionRate", &ParticleDescription::emissionRate},
    {"life", &ParticleDescription::life},
    {"lifeVariance", &ParticleDescription::lifeVariance},
    {"speed", &ParticleDescription::speed},
    {"speedVariance", &ParticleDescription::speedVariance},
    {"angle", &ParticleDescription::angle},
    {"angleVariance", &ParticleDescription::angleVariance},
    {"gravityX", &ParticleDescription::gravityX},
    {"gravityY", &ParticleDescription::gravityY},
    {"positionVarianceX", &ParticleDescription::positionVarianceX},
    {"positionVarianceY", &ParticleDescription::positionVarianceY},
    {"startSize", &ParticleDescription::startSize},
    {"startSizeVariance", &ParticleDescription::startSizeVariance},
    {"endSize", &ParticleDescription::endSize},
    {"endSizeVariance", &ParticleDescription::endSizeVariance},
};

// The same pairing for colours, whose values are four numbers in one string.
struct ColorKey
{
    const char* name;
    ParticleDescription::Color ParticleDescription::*member;
};

const ColorKey colorKeys[] = {
    {"startColor", &ParticleDescription::startColor},
    {"startColorVariance", &ParticleDescription::startColorVariance},
    {"endColor", &ParticleDescription::endColor},
    {"endColorVariance", &ParticleDescription::endColorVariance},
};

// Presence is judged by the key having been seen, not by its value, so a duration written as 0
// satisfies this list.
const char* const requiredKeys[] = {"duration", "emissionRate", "maxParticles", "life"};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads numbers that fit a float, separated by white space, from the whole text.
template <size_t Count> bool ReadNumbers(const char* text, std::array<double, Count>& numbers)
{
    // tinyxml2 gives null for an element without text, so an empty number element is refused here.
    if (text == nullptr)
    {
        return false;
    }
    const char* position = text;
    const char* end = text + std::strlen(text);
    for (double& number : numbers)
    {
        // std::from_chars does not skip leading white space itself.
        while (position < end && IsSpace(*position))
        {
            ++position;
        }
        const auto result = std::from_chars(position, end, number);
        // from_chars also accepts "inf" and "nan", hence the finite test. The bound lies just
        // under the largest float, about 3.4e38, so the callers' casts to float cannot overflow.
        if (result.ec != std::errc() || !std::isfinite(number) || std::fabs(number) > 3.0e38)
        {
            return false;
        }
        position = result.ptr;
        // A number must be followed by white space or the end of the text: "1.5x" stops at the x
        // and is refused, and so is "1,2".
        if (position < end && !IsSpace(*position))
        {
            return false;
        }
    }
    while (position < end && IsSpace(*position))
    {
        ++position;
    }
    // Text left over means too many numbers: "1 1 1 1 0" read as a colour stops before the fifth
    // number and fails.
    return position == end;
}

bool IsNumberElement(const tinyxml2::XMLElement& value)
{
    return std::strcmp(value.Name(), "real") == 0 || std::strcmp(value.Name(), "integer") == 0;
}

bool IsStringElement(const tinyxml2::XMLElement& value)
{
    return std::strcmp(value.Name(), "string") == 0;
}

// An element without text has a null GetText, from which a std::string must not be built.
const char* StringOf(const tinyxml2::XMLElement& value)
{
    return value.GetText() != nullptr ? value.GetText() : "";
}

// Stores the value of one known key; false when its form is wrong. Unknown keys are ignored.
bool ReadValue(const std::string& key, const tinyxml2::XMLElement& value,
               ParticleDescription& description)
{
    for (const RealKey& real : realKeys)
    {
        if (key == real.name)
        {
            std::array<double, 1> number = {};
            if (!IsNumberElement(value) || !ReadNumbers(value.GetText(), number))
            {
                return false;
            }
            description.*real.member = static_cast<float>(number[0]);
            return true;
        }
    }
    for (const ColorKey& color : colorKeys)
    {
        if (key == color.name)
        {
            // "1 0.5 0 1" gives r 1, g 0.5, b 0, a 1. Values outside 0..1 are stored as they are;
            // the particle system clamps them once the variance is added.
            std::array<double, 4> numbers = {};
            if (!IsStringElement(value) || !ReadNumbers(StringOf(value), numbers))
            {
                return false;
            }
            for (size_t i = 0; i < numbers.size(); ++i)
            {
                (description.*color.member)[i] = static_cast<float>(numbers[i]);
            }
            return true;
        }
    }
    if (key == "maxParticles")
    {
        std::array<double, 1> number = {};
        // Only whole numbers pass: 500 and 500.0 do, 500.5 does not. The bound of 1e9 keeps the
        // cast to int in range; the real limits are tested at the end of Parse.
        if (!IsNumberElement(value) || !ReadNumbers(value.GetText(), number) ||
            number[0] != std::floor(number[0]) || std::fabs(number[0]) > 1.0e9)
        {
            return false;
        }
        description.maxParticles = static_cast<int>(number[0]);
        return true;
    }
    if (key == "blend")
    {
        // A value that is not a string matches neither mode, so it is refused just like a misspelt
        // one.
        const std::string mode = IsStringElement(value) ? StringOf(value) : "";
        if (mode != "additive" && mode != "alpha")
        {
            return false;
        }
        description.blend = mode == "additive" ? BlendMode::Additive : BlendMode::Alpha;
        return true;
    }
    if (key == "texture")
    {
        if (!IsStringElement(value))
        {
            return false;
        }
        description.texture = StringOf(value);
        return true;
    }
    // An unknown key may have a value of any kind, even a nested dict, because the value is not
    // looked at.
    return true;
}

} // namespace

bool ParticleDescription::Parse(const char* data, std::size_t length,
                                ParticleDescription& description, std::string& error)
{
    // Resetting first keeps values of an earlier parse out of a reused object and gives absent
    // keys their defaults.
    description = ParticleDescription();
    tinyxml2::XMLDocument document;
    if (data == nullptr || length == 0)
    {
        error = "empty";
        return false;
    }
    if (document.Parse(data, length) != tinyxml2::XML_SUCCESS)
    {
        error = std::string("not XML: ") + document.ErrorStr();
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    const tinyxml2::XMLElement* dict = root != nullptr && std::strcmp(root->Name(), "plist") == 0
                                           ? root->FirstChildElement()
                                           : nullptr;
    // The dict must be the plist's first element and its only one.
    if (dict == nullptr || std::strcmp(dict->Name(), "dict") != 0 ||
        dict->NextSiblingElement() != nullptr)
    {
        error = "no top-level dict";
        return false;
    }
    std::set<std::string> seen;
    const tinyxml2::XMLElement* key = dict->FirstChildElement();
    while (key != nullptr)
    {
        // Keys and values are siblings that alternate, so each round takes two elements. A last
        // key without a value is refused.
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (std::strcmp(key->Name(), "key") != 0 || value == nullptr)
        {
            error = std::string("expected a key and its value, found <") + key->Name() + ">";
            return false;
        }
        const std::string name = StringOf(*key);
        // Unknown keys are recorded too, so repeating one is also an error.
        if (!seen.insert(name).second)
        {
            error = "key \"" + name + "\" given twice";
            return false;
        }
        if (!ReadValue(name, *value, description))
        {
            error = "key \"" + name + "\" has a value of the wrong form";
            return false;
        }
        key = value->NextSiblingElement();
    }
    for (const char* required : requiredKeys)
    {
        if (seen.count(required) == 0)
        {
            error = std::string("required key \"") + required + "\" is missing";
            return false;
        }
    }
    if (description.maxParticles < 1 || description.maxParticles > MaxParticlesLimit)
    {
        error = "maxParticles " + std::to_string(description.maxParticles) + " is not in 1.." +
                std::to_string(MaxParticlesLimit);
        return false;
    }
    // A life of 0 passes, since lifeVariance can still give some particles a life. A negative
    // duration is no error either: it means continuous.
    if (description.life < 0.0f || description.emissionRate < 0.0f)
    {
        error = "life and emissionRate must not be negative";
        return false;
    }
    return true;
}

} // namespace engine
