# Prints every accessibility event a screen reader would hear about, one line
# each: type|role|name|detail1. "ready" once it listens.
import sys

import pyatspi


def heard(event):
    try:
        source = event.source
        print("%s|%s|%s|%d" % (event.type, source.getRoleName(), source.name, event.detail1), flush=True)
    except Exception as e:  # an object gone meanwhile
        print("error|%s" % e, flush=True)


pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing",
                                       "object:property-change:accessible-name", "focus:")
print("ready", flush=True)
pyatspi.Registry.start()
