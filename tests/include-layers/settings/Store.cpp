#include "settings/Store.h"
// breaks: settings includes ui
#include "ui/Window.h"
