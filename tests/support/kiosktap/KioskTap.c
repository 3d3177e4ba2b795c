/* kiosk-tap X Y WIDTH HEIGHT: a finger's tap at (X, Y) on a wlroots
 * compositor's output layout of WIDTH by HEIGHT, through a virtual pointer:
 * the compositor's headless outputs have no input device of their own. */
#include "virtual-pointer-client.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Plays one click through a Wayland virtual pointer: move, press and release, each closed by its
   own frame. The registry callback leaves the bound manager in this static, which main reads after
   its first roundtrip. Exit status is 2 for a wrong argument count and 1 when the display or the
   manager is missing. */
static struct zwlr_virtual_pointer_manager_v1* manager;

static void announce(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t version) {
  (void)data;
  (void)version;
  /* Version 1 is the lowest a global can have, so the advertised version needs no check. */
  if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

/* Kept although empty, since libwayland aborts if an event arrives for a null listener entry. */
static void withdraw(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registryListener = {announce, withdraw};

static uint32_t nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  /* 12 s and 345678901 ns give 12345; the 32-bit result wraps after about 49.7 days. */
  return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

/* The roundtrip sends the buffered requests and waits until they are handled, so the 100 ms count
   from then. */
static void pause100ms(struct wl_display* display) {
  wl_display_roundtrip(display);
  const struct timespec wait = {0, 100 * 1000 * 1000};
  nanosleep(&wait, NULL);
}

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: kiosk-tap X Y WIDTH HEIGHT\n");
    return 2;
  }
  const uint32_t x = (uint32_t)atoi(argv[1]), y = (uint32_t)atoi(argv[2]);
  const uint32_t width = (uint32_t)atoi(argv[3]), height = (uint32_t)atoi(argv[4]);
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "kiosk-tap: no Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registryListener, NULL);
  /* Globals are announced as events, so manager stays null until this roundtrip dispatches them. */
  wl_display_roundtrip(display);
  if (!manager) {
    fprintf(stderr, "kiosk-tap: the compositor offers no virtual pointer\n");
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 1;
  }
  struct zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, NULL);
  /* The new device reaches the booth's seat first; the touch comes after. */
  pause100ms(display);
  /* The position is relative to the extents: x 960 with width 1920 lands halfway across. */
  zwlr_virtual_pointer_v1_motion_absolute(pointer, nowMs(), x, y, width, height);
  zwlr_virtual_pointer_v1_frame(pointer);
  pause100ms(display);
  zwlr_virtual_pointer_v1_button(pointer, nowMs(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
  zwlr_virtual_pointer_v1_frame(pointer);
  pause100ms(display);
  zwlr_virtual_pointer_v1_button(pointer, nowMs(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
  zwlr_virtual_pointer_v1_frame(pointer);
  wl_display_roundtrip(display);
  zwlr_virtual_pointer_v1_destroy(pointer);
  zwlr_virtual_pointer_manager_v1_destroy(manager);
  wl_registry_destroy(registry);
  /* Disconnecting does not flush, so this delivers the destroy requests first. */
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
