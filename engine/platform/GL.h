#pragma once
// The OpenGL entry points straight from the system's libGL (glvnd): they dispatch to whichever
// context is current, the SDL window's or the headless EGL one, so no loader is needed.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
