#include "standin/catalogue.h"

namespace standin {

void addSounds(Catalogue&) {}

}  // namespace standin
