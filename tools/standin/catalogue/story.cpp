#include "standin/catalogue.h"

namespace standin {

void addStory(Catalogue&) {}

}  // namespace standin
