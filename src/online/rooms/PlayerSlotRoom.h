#pragma once
// One seat of a waiting room. SetPlayer fills it from a room user in three stages (variables,
// colour and rank; tint and name; owner marks and avatar), each guarded so that one failing stage
// is logged and the others still run; ClearSlot empties it. A private room's seat
// (playWithFriends) shows the owner's crown and, to the owner, a kick button on the others.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "net/wire/Entities.h"

namespace Tavo::Ludara {

class PlayerSlotRoom : public Engine::Component {
public:
    Engine::Weak<Engine::Shape> imageTint;
    Engine::Weak<Engine::Image> imageAvatar;
    Engine::Weak<Engine::Text> textName;
    Engine::Weak<Engine::View> loading;
    Engine::Weak<Engine::Shape> imageBorder;
    Engine::Weak<Engine::View> crown;
    Engine::Weak<Engine::View> buttonKick;
    bool playWithFriends = false;
    Engine::Weak<Engine::View> emptyIcon;
    Engine::Weak<Engine::Image> patentImage;
    std::vector<std::shared_ptr<Engine::Sprite>> patents;
    int playerTavoId = -1;
    int playerPatent = 1;

    void SetPlayer(const Wire::User& user);
    void ClearSlot();
    void OnClickSlot();
    void OnClickKick();

private:
    void ReadPlayer(const Wire::User& user);
    void ShowNameAndColour(const Wire::User& user);
    void ShowRoomMarksAndAvatar(const Wire::User& user);
    void ShowPatent();

    int colorNumber_ = 0;
};

} // namespace Tavo::Ludara
