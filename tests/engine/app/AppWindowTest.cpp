// The application's window and input on SDL's dummy video driver: the letterboxed stage and the
// touches mapped through it, full screen keys, controller buttons as keys, and the redraw while
// the window has lost its focus.
#include "engine/display/Quad.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/platform/App.h"
#include "engine/platform/Gamepads.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/WindowState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace engine;

TEST(Letterbox, KeepsTheStageProportionsAndMapsBothWays) {
    struct Caso {
        float ow, oh;
        float scale, x, y;
    };
    // A 1280 x 720 stage in outputs of several shapes.
    const Caso casos[] = {
        {1280, 720, 1, 0, 0},        // the same shape: no bars
        {1920, 1080, 1.5f, 0, 0},    // larger, same shape
        {1920, 1200, 1.5f, 0, 60},   // 16:10: bars above and below
        {1024, 768, 0.8f, 0, 96},    // 4:3
        {2560, 1080, 1.5f, 320, 0},  // wider: bars left and right
        {640, 720, 0.5f, 0, 180},    // narrow
    };
    for (const Caso& c : casos) {
        const Letterbox l = Letterbox::fit(c.ow, c.oh, 1280, 720);
        EXPECT_FLOAT_EQ(l.scale, c.scale) << c.ow << "x" << c.oh;
        EXPECT_FLOAT_EQ(l.x, c.x) << c.ow << "x" << c.oh;
        EXPECT_FLOAT_EQ(l.y, c.y) << c.ow << "x" << c.oh;
        // A stage point drawn through the matrix comes back to itself through toStage.
        for (Point p : {Point{0, 0}, Point{640, 360}, Point{1280, 720}, Point{100, 650}}) {
            const Point o = l.matrix().transform(p.x, p.y);
            const Point back = l.toStage(o.x, o.y);
            EXPECT_NEAR(back.x, p.x, 1e-3) << c.ow << "x" << c.oh;
            EXPECT_NEAR(back.y, p.y, 1e-3) << c.ow << "x" << c.oh;
        }
    }
    // The measured stage of an 800 x 480 screen is 1040 x 624: the same shape, so no bar at all.
    const Letterbox l = Letterbox::fit(800, 480, 1040, 624);
    EXPECT_EQ(l.x, 0);
    EXPECT_EQ(l.y, 0);
}

TEST(WindowState, RoundTripsAndIgnoresWhatItDoesNotKnow) {
    WindowState w{1500, 900, true};
    w.smooth = false;
    const WindowState back = WindowState::parse(w.format());
    EXPECT_EQ(back.width, 1500);
    EXPECT_EQ(back.height, 900);
    EXPECT_TRUE(back.fullscreen);
    EXPECT_FALSE(back.smooth);
    EXPECT_TRUE(WindowState::parse("width = 800\nheight = 600\n").smooth) << "drawing between steps is on unless turned off";

    EXPECT_FALSE(WindowState::parse("").hasSize());
    EXPECT_FALSE(WindowState::parse("width = 1500\n").hasSize());              // half a size
    EXPECT_FALSE(WindowState::parse("width = 10\nheight = 10\n").hasSize());   // too small to use
    EXPECT_FALSE(WindowState::parse("width = x\nheight = 900\n").hasSize());   // not a number
    const WindowState odd = WindowState::parse("# kept\nbogus = 3\nwidth=800\r\nheight = 600\nfullscreen = 0\n");
    EXPECT_EQ(odd.width, 800);
    EXPECT_EQ(odd.height, 600);
    EXPECT_FALSE(odd.fullscreen);
}

SDL_Event boton(Uint32 type, int button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.type = type;
    e.cbutton.which = 7;
    e.cbutton.button = Uint8(button);
    e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event eje(int axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 7;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = Sint16(value);
    return e;
}

TEST(Gamepads, ButtonsAndTheStickAreKeys) {
    const struct {
        int button, code;
    } mapa[] = {
        {SDL_CONTROLLER_BUTTON_A, KeyCode::ENTER},       {SDL_CONTROLLER_BUTTON_B, KeyCode::BACK},
        {SDL_CONTROLLER_BUTTON_BACK, KeyCode::BACK},     {SDL_CONTROLLER_BUTTON_START, KeyCode::PAUSE},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UP},    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::RIGHT},
        {SDL_CONTROLLER_BUTTON_X, 0},
    };
    Gamepads pads;
    for (const auto& m : mapa) {
        const Gamepads::Key down = pads.handle(boton(SDL_CONTROLLERBUTTONDOWN, m.button));
        EXPECT_EQ(down.code, m.code) << m.button;
        EXPECT_TRUE(down.down);
        EXPECT_FALSE(pads.handle(boton(SDL_CONTROLLERBUTTONUP, m.button)).down);
    }
    // The stick presses an arrow once past the press threshold and lets it go only back near
    // the centre: wobbling in between makes no more presses.
    std::vector<Gamepads::Key> keys;
    for (int v : {3000, 17000, 20000, 12000, 17000, 5000, -18000, 0})
        if (auto k = pads.handle(eje(SDL_CONTROLLER_AXIS_LEFTX, v)); k.code) keys.push_back(k);
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].code, KeyCode::RIGHT);
    EXPECT_TRUE(keys[0].down);
    EXPECT_EQ(keys[1].code, KeyCode::RIGHT);
    EXPECT_FALSE(keys[1].down);
    EXPECT_EQ(keys[2].code, KeyCode::LEFT);
    EXPECT_TRUE(keys[2].down);
    EXPECT_FALSE(keys[3].down);
    EXPECT_EQ(pads.handle(eje(SDL_CONTROLLER_AXIS_LEFTY, 30000)).code, KeyCode::DOWN);
}

TEST(Gamepads, APluggedInControllerIsOpenedAndItsButtonsArrive) {
    Gamepads pads;
    if (!pads.open()) GTEST_SKIP() << "no controller support: " << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
    SDL_Joystick* joy = nullptr;
    std::vector<Gamepads::Key> keys;
    auto bombea = [&] {
        SDL_GameControllerUpdate();
        SDL_Event ev;
        while (SDL_PollEvent(&ev))
            if (auto k = pads.handle(ev); k.code) keys.push_back(k);
    };
    bombea();
    ASSERT_EQ(pads.count(), 1);
    joy = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joy, nullptr);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    bombea();
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 0);
    bombea();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].code, KeyCode::ENTER);
    EXPECT_TRUE(keys[0].down);
    EXPECT_FALSE(keys[1].down);
    // Unplugged: closed, and nothing is left open.
    SDL_JoystickDetachVirtual(index);
    bombea();
    EXPECT_EQ(pads.count(), 0);
}

// A window of w x h on the dummy driver over a 1280 x 720 stage, with a full-stage quad that
// records the touches it gets.
struct Ventana {
    App app;
    std::vector<Touch> toques;
    std::vector<int> teclas;

    Ventana(int w, int h) {
        AppConfig c;
        c.outputWidth = w;
        c.outputHeight = h;
        c.stageWidth = 1280;
        c.stageHeight = 720;
        c.clearColor = 0x102030;
        std::string err;
        EXPECT_TRUE(app.init(c, &err)) << err;
        auto fondo = Quad::create(1280, 720, 0xFFFFFF);
        fondo->addEventListener(Event::TOUCH, [this](Event& e) {
            for (const Touch& t : static_cast<TouchEvent&>(e).touches()) toques.push_back(t);
        });
        app.stage().addChild(fondo);
        app.stage().addEventListener(Event::KEY_DOWN, [this](Event& e) {
            teclas.push_back(static_cast<KeyboardEvent&>(e).keyCode());
            e.preventDefault(); // like the game's root controller: every key
        });
    }

    void raton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void ventana(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
};

TEST(AppWindow, TouchesGoThroughTheLetterboxAtSeveralWindowShapes) {
    const struct {
        int w, h;
        int px, py;  // a click in the window
        float sx, sy; // where it lands on the stage
        bool onStage;
    } casos[] = {
        {1280, 720, 640, 360, 640, 360, true},
        {1920, 1200, 960, 60, 640, 0, true},    // the top edge of the stage, below the bar
        {1920, 1200, 960, 30, 640, -20, false}, // in the bar above it
        {1024, 768, 512, 671, 640, 718.75f, true}, // near the bottom edge at 4:3
        {2560, 1080, 320, 540, 0, 360, true},   // the left edge on a wide window
    };
    for (const auto& c : casos) {
        Ventana v(c.w, c.h);
        if (v.app.outputWidth() != c.w) GTEST_SKIP() << "the window was not made at the asked size";
        v.raton(SDL_MOUSEBUTTONDOWN, c.px, c.py);
        v.raton(SDL_MOUSEBUTTONUP, c.px, c.py);
        v.app.step();
        const Point p = v.app.windowToStage(float(c.px), float(c.py));
        EXPECT_NEAR(p.x, c.sx, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(p.y, c.sy, 0.01) << c.w << "x" << c.h;
        // Outside the stage (the bars) nothing on the stage is touched.
        if (c.onStage) {
            ASSERT_EQ(v.toques.size(), 2u) << c.w << "x" << c.h;
            EXPECT_NEAR(v.toques[0].globalX, c.sx, 0.01);
            EXPECT_NEAR(v.toques[0].globalY, c.sy, 0.01);
        } else {
            EXPECT_TRUE(v.toques.empty()) << c.w << "x" << c.h;
        }
    }
}

TEST(AppWindow, F11AndAltEnterToggleFullScreenWhateverTheListenersDid) {
    Ventana v(800, 450);
    ASSERT_FALSE(v.app.isFullscreen());
    v.app.injectKey(KeyCode::F11);
    EXPECT_EQ(v.teclas, std::vector<int>{KeyCode::F11}); // the screens still hear it
    EXPECT_TRUE(v.app.isFullscreen());
    v.app.injectKey(KeyCode::F11, true, true); // a held key does not flip it back and forth
    EXPECT_TRUE(v.app.isFullscreen());
    v.app.injectKey(KeyCode::F11, false);
    v.app.injectKey(KeyCode::F11);
    EXPECT_FALSE(v.app.isFullscreen());

    // Alt+Enter is full screen and never reaches the screens as Enter.
    v.teclas.clear();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&e);
    v.app.step();
    EXPECT_TRUE(v.app.isFullscreen());
    EXPECT_TRUE(v.teclas.empty());
    // Enter alone is a key like any other.
    e.key.keysym.mod = KMOD_NONE;
    SDL_PushEvent(&e);
    v.app.step();
    EXPECT_EQ(v.teclas, std::vector<int>{KeyCode::ENTER});
    EXPECT_TRUE(v.app.isFullscreen());
}

TEST(AppWindow, ControllerButtonsArriveAsKeys) {
    Ventana v(640, 360);
    SDL_Event a = boton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    SDL_Event b = boton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
    SDL_Event start = boton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START);
    SDL_PushEvent(&a);
    SDL_PushEvent(&b);
    SDL_PushEvent(&start);
    v.app.step();
    EXPECT_EQ(v.teclas, (std::vector<int>{KeyCode::ENTER, KeyCode::BACK, KeyCode::PAUSE}));
}

TEST(AppWindow, LosingFocusStopsTheClockButKeepsDrawingOnExpose) {
    Ventana v(640, 360);
    int frames = 0;
    v.app.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    bool desactivada = false;
    v.app.stage().addEventListener(Event::DEACTIVATE, [&](Event&) { desactivada = true; });
    v.app.step();
    ASSERT_EQ(frames, 1);
    v.ventana(SDL_WINDOWEVENT_FOCUS_LOST);
    v.app.step();
    EXPECT_TRUE(desactivada);
    EXPECT_FALSE(v.app.isActive());
    const auto dibujos = v.app.drawCount(); // the last picture was drawn once more as it left
    v.app.step();
    v.app.step();
    EXPECT_EQ(frames, 1) << "no frames while the window is in the background";
    EXPECT_EQ(v.app.drawCount(), dibujos) << "nothing to draw while nothing changes";
    v.ventana(SDL_WINDOWEVENT_EXPOSED);
    v.app.step();
    EXPECT_EQ(v.app.drawCount(), dibujos + 1) << "the desktop asked for the picture again";
    v.ventana(SDL_WINDOWEVENT_FOCUS_GAINED);
    v.app.step();
    EXPECT_TRUE(v.app.isActive());
    EXPECT_EQ(frames, 2);
}

} // namespace
