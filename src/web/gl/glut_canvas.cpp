// GLUT as far as the page's entry, the scene and the drawing call it, on
// the page's canvas: one WebGL context, a display and a reshape callback,
// redisplays drawn at the browser's next animation frame, and the solid
// sphere and cube; and, beyond GLUT, redisplays held while the page plays a
// motion (page_glut.h). Keys, full screen and the canvas's size are the
// page's scripts', not GLUT's.

#include <GL/glut.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "fixed_function.h"
#include "lesson_observer.h"
#include "matrix_stacks.h"
#include "page_glut.h"
#include "solid_shapes.h"

namespace {

// The page's canvas is the runtime's Module.canvas. The viewer's context is
// made there through the runtime's own GL tables, which every emscripten_gl
// call reads, with nothing of emscripten's HTML5 library in between.
EM_JS(void, setCanvasSize, (int width, int height), {
    Module.canvas.width = width;
    Module.canvas.height = height;
});

EM_JS(int, canvasWidth, (), { return Module.canvas.width; });

EM_JS(int, canvasHeight, (), { return Module.canvas.height; });

EM_JS(int, makeCanvasContext, (bool depth), {
    const context = GL.createContext(Module.canvas, {alpha: false, antialias: false, depth, majorVersion: 1});
    return context && GL.makeContextCurrent(context) ? 1 : 0;
});

unsigned int displayMode = 0;
void (*display)() = nullptr;
void (*reshape)(int, int) = nullptr;
bool redisplayPending = false;
bool redisplaysHeld = false;
bool frameRequested = false;

EM_BOOL drawRequestedFrame(double, void*)
{
    frameRequested = false;
    if (redisplaysHeld)
        return EM_FALSE;  // drawn once they are let go
    redisplayPending = false;
    if (display)
        display();
    return EM_FALSE;
}

// One animation frame asked for at a time, however often a redisplay is posted.
void requestRedisplayFrame()
{
    if (!redisplayPending || redisplaysHeld || frameRequested)
        return;
    frameRequested = true;
    emscripten_request_animation_frame(drawRequestedFrame, nullptr);
}

// Made into a buffer once, at its first use; the hand draws every sphere
// with one tessellation, so another is made again only if one is asked for.
const ShapeBuffer& sphereBuffer(int slices, int stacks)
{
    static ShapeBuffer buffer{};
    static int madeSlices = 0, madeStacks = 0;
    if (slices != madeSlices || stacks != madeStacks) {
        buffer = uploadShape(unitSphere(slices, stacks));
        madeSlices = slices;
        madeStacks = stacks;
    }
    return buffer;
}

}  // namespace

void glutInit(int*, char**) {}

void glutInitDisplayMode(unsigned int mode)
{
    displayMode = mode;
}

void glutInitWindowSize(int width, int height)
{
    setCanvasSize(width, height);
}

// Without a canvas that can draw with WebGL, no window: 0, as GLUT has it.
// The viewer asks for RGB with depth: WebGL's alpha and antialiasing, on by
// default, would change the picture. The page may have made the context
// already, with these same attributes, and is then given it.
int glutCreateWindow(const char*)
{
    return makeCanvasContext((displayMode & GLUT_DEPTH) != 0);
}

void glutDisplayFunc(void (*callback)())
{
    display = callback;
}

void glutReshapeFunc(void (*callback)(int, int))
{
    reshape = callback;
}

void glutPostRedisplay()
{
    redisplayPending = true;
    requestRedisplayFrame();
}

void holdRedisplays(bool held)
{
    redisplaysHeld = held;
    requestRedisplayFrame();
}

// The browser shows what was drawn once control returns to it.
void glutSwapBuffers()
{
    finishDrawing();
}

namespace {

// The size the page will show the canvas at, in device pixels: its pane's,
// or the link's; 0 x 0 while the canvas is hidden.
EM_JS(void, askShownSize, (int* size), {
    const [width, height] = Module.windowSize();
    HEAP32[size >> 2] = width;
    HEAP32[(size >> 2) + 1] = height;
});

}  // namespace

// The window is shown at the size the page shows it at, so that the first
// frame, and every draw before it, is at the size the user sees. Its size
// is handed over and the first frame drawn at the next animation frame, in
// a task of its own, so that starting never holds the page up for long.
// The browser's own loop runs the rest.
void glutMainLoop()
{
    int shown[2] = {0, 0};
    askShownSize(shown);
    if (shown[0] > 0 && shown[1] > 0)
        setCanvasSize(shown[0], shown[1]);
    if (reshape)
        reshape(canvasWidth(), canvasHeight());
    glutPostRedisplay();
}

namespace {

// The lesson hears of every shape, and says whether stepping has reached
// it and whether a selection dims it.
ShapeDrawing observed(ListedName name, const double args[])
{
    if (pageDrawing() != PageDrawing::programs)
        return {pageDrawing() == PageDrawing::faintBehind, true};
    return observeShape(name, args, modelViewDepth(), modelViewMatrix().m);
}

}  // namespace

void glutSolidSphere(GLdouble radius, GLint slices, GLint stacks)
{
    const double args[] = {radius, double(slices), double(stacks)};
    const ShapeDrawing how = observed(glutSolidSphereCall, args);
    if (how.drawn)
        drawLitSolid(sphereBuffer(slices, stacks), static_cast<float>(radius), how.dimmed);
}

void glutSolidCube(GLdouble edge)
{
    static const ShapeBuffer cube = uploadShape(unitCube());
    const double args[] = {edge};
    const ShapeDrawing how = observed(glutSolidCubeCall, args);
    if (how.drawn)
        drawLitSolid(cube, static_cast<float>(edge), how.dimmed);
}
