#pragma once
#include "engine/events/Event.h"
#include "engine/log/Debug.h"
#include "game/wordgame/framework/SingletonComponent.h"

#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace WrenfieldGames
{

// A singleton event bus: each event id carries data items of fixed types, checked at every
// send. Events sent before the first frame wait for it and then go to the handlers registered
// by then.
template <class T> class EventManager : public SingletonComponent<T>
{
public:
    using Data = std::vector<std::any>;
    using Handler = std::function<void(const std::string& eventId, const Data& data)>;
    using DataTypes = std::map<std::string, std::vector<std::type_index>>;

    struct EarlyEvent
    {
        std::string eventId;
        Data data;
    };

    void Awake() override
    {
        SingletonComponent<T>::Awake();
        eventHandlers.clear();
        earlyEvents.clear();
        updateLoopStarted = false;
        eventDataTypes = GetEventDataTypes();
    }

    // Returns a token for UnRegisterEventHandler.
    int RegisterEventHandler(const std::string& eventId, Handler handler)
    {
        return eventHandlers[eventId].Add(std::move(handler));
    }
    void UnRegisterEventHandler(const std::string& eventId, int token)
    {
        if (auto found = eventHandlers.find(eventId); found != eventHandlers.end())
            found->second.Remove(token);
    }

    // Dropped when no handler is registered for the id, or when the data do not match its types.
    void SendEvent(const std::string& eventId, Data data)
    {
        if (!updateLoopStarted)
        {
            // Kept even when no handler is registered yet: one may register before the first frame.
            if (CheckData(eventId, data))
                earlyEvents.push_back({eventId, std::move(data)});
            return;
        }
        if (eventHandlers.contains(eventId) && CheckData(eventId, data))
            Deliver(eventId, data);
    }

    void Update() override
    {
        if (updateLoopStarted)
            return;
        updateLoopStarted = true;
        std::vector<EarlyEvent> queued = std::move(earlyEvents);
        earlyEvents.clear();
        for (const EarlyEvent& event : queued)
            Deliver(event.eventId, event.data);
    }

protected:
    virtual DataTypes GetEventDataTypes() = 0;

private:
    void Deliver(const std::string& eventId, const Data& data) const
    {
        if (auto found = eventHandlers.find(eventId); found != eventHandlers.end())
            found->second.Invoke(eventId, data);
    }

    bool CheckData(const std::string& eventId, const Data& data) const
    {
        const auto types = eventDataTypes.find(eventId);
        if (types == eventDataTypes.end())
        {
            engine::Debug::LogError("[EventManager] Event Id does not exists in the data types dictionary, eventId: " + eventId);
            return false;
        }
        if (types->second.size() != data.size())
        {
            engine::Debug::LogError(
                "[EventManager] Number of data items does not match number of types the event is expecting, eventId: " +
                eventId);
            return false;
        }
        for (size_t i = 0; i < data.size(); ++i)
            if (std::type_index(data[i].type()) != types->second[i])
            {
                engine::Debug::LogError("[EventManager] Mismatched data type for event, eventId: " + eventId);
                return false;
            }
        return true;
    }

    DataTypes eventDataTypes;
    std::map<std::string, engine::Event<const std::string&, const Data&>> eventHandlers;
    std::vector<EarlyEvent> earlyEvents;
    bool updateLoopStarted = false;
};

} // namespace WrenfieldGames
