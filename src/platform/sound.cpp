#include "platform/sound.h"

namespace et {

SoundService::~SoundService() = default;

}  // namespace et
