/*
 * Shows one of two label and image pairs, and uses isOn as index 0 or 1 for the background.
 */
#include "sound/music_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

void MusicItem::SetOnOff(bool isOn) {
    txtOn->node().SetActive(isOn);
    imgOn->node().SetActive(isOn);
    txtOff->node().SetActive(!isOn);
    imgOff->node().SetActive(!isOn);
    imgBG->SetPicture(sprites.at(isOn));
}

}  // namespace game
