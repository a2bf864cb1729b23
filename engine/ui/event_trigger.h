#pragma once
// EventTrigger: pointer events of an object as Event lists, for game code that reacts to a press on
// a plain image (the hand button, the run button) without a component of its own for it.
#include "engine/core/event.h"
#include "engine/ui/event_system.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    Event<PointerEventData&> onPointerDown;
    Event<PointerEventData&> onPointerUp;
    Event<PointerEventData&> onPointerClick;
    Event<PointerEventData&> onPointerEnter;
    Event<PointerEventData&> onPointerExit;

    void OnPointerDown(PointerEventData& d) override { onPointerDown.Invoke(d); }
    void OnPointerUp(PointerEventData& d) override { onPointerUp.Invoke(d); }
    void OnPointerClick(PointerEventData& d) override { onPointerClick.Invoke(d); }
    void OnPointerEnter(PointerEventData& d) override { onPointerEnter.Invoke(d); }
    void OnPointerExit(PointerEventData& d) override { onPointerExit.Invoke(d); }
};

}  // namespace engine
