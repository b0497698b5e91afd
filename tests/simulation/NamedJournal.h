#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/EventHandlerBase.h"

// Writes "Type:Event" into a journal for every named event of the type it is registered under.
class NamedJournal : public Orvane::Utils::EventHandlerBase
{
public:
    NamedJournal(std::string type, std::vector<std::string>* journal)
        : type(std::move(type)), journal(journal)
    {
    }
    void Invoke(void* /*object*/, const char* eventName, void* /*data*/) override
    {
        journal->push_back(type + ":" + eventName);
    }

private:
    std::string type;
    std::vector<std::string>* journal;
};
