#include "standin/catalogue.h"

namespace standin {

void addMenus(Catalogue&) {}

}  // namespace standin
