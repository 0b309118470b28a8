#include "engine/assets/Resources.h"

void Resources::Open(const std::string& contentFolder) {
    folder = contentFolder;
    resources = Bundle::Open(folder + "/resources");
    scenes = Bundle::Open(folder + "/scenes");
}
