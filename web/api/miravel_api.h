#pragma once
// The functions the web page calls in the WebAssembly core, and the only ones
// it exports: the build reads the names declared below from this file.
//
// Every text the page gives crosses as a pointer to its UTF-8 bytes and their
// count, so a NUL byte is a character of the text like any other (and makes a
// number unreadable) instead of ending it early. Texts the core returns are
// NUL-terminated UTF-8 and stay valid until the next call of the same
// function; pixels cross as RGBA bytes, the order a canvas's ImageData holds.

#include <cstdint>

extern "C" {

// The catalogue.
int miravel_mineral_count();
const char* miravel_mineral_name(int index);
const char* miravel_mineral_title(int index);
const char* miravel_mineral_group(int index);
const char* miravel_mineral_field_text(int index, int field);
int miravel_find_mineral(const char* name, int length);
const char* miravel_two_v_text(float alpha, float beta, float gamma);

// The rules by which the fields are read.
double miravel_strict_number(const char* text, int length);
int miravel_check_field(int field, const char* text, int length);
int miravel_check_thickness(const char* text, int length);
int miravel_check_quality(const char* text, int length);
int miravel_cint(double value);

// The settings both figures are drawn from.
void miravel_set_field(int field, const char* text, int length);
const char* miravel_field(int field);
void miravel_set_drawing(int mode, int quality);
void miravel_set_colour(double thicknessUm, int light, int plate, int parallel);

// The settings as the core's option table holds them (web/api/link_api.cpp):
// the table as JSON, the whole request from a link (the errors as JSON), one
// setting at a time (its error, or ""), a setting's value now, and the link
// that gives the request back in miravel-render's options.
const char* miravel_options_json();
const char* miravel_set_link(const char* text, int length);
const char* miravel_set_option(const char* key, int keyLength, const char* value, int valueLength);
const char* miravel_option(const char* key, int length);
const char* miravel_link();

// The figures, their labels and the readout.
const std::uint8_t* miravel_draw_isogyres();
const std::uint8_t* miravel_draw_colour_rows(int size, int y0, int y1);
const std::uint8_t* miravel_enlarge_colour(const std::uint8_t* rgba, int size, int side);
const char* miravel_overlay(int size);
const char* miravel_readout(double x, double y);

// Aiming the microscope and turning the stage.
int miravel_look_down_applies(int target);
int miravel_look_down(int target);
int miravel_diagonal();
void miravel_drag_begin(int rotation, double x, double y);
int miravel_drag_move(double x, double y);

// The Michel-Lévy chart beside the colour figure (teaching_api.cpp).
const std::uint8_t* miravel_chart(int width, int height, double maxRetardationNm);
const char* miravel_chart_overlay(int width, int height, double maxRetardationNm, int marked, double markerNm,
                                  double scale);
double miravel_chart_thickness_at(int height, double y);

// Exercises: seeded unknowns as the colour window sets them.
void miravel_exercise_seed(double seed);
int miravel_exercise_new(int generated);
int miravel_exercise_stage();
double miravel_exercise_thickness();
void miravel_exercise_turn(int degrees);
const std::uint8_t* miravel_exercise_figure(int size);
const char* miravel_exercise_overlay(int size, double scale);
const char* miravel_exercise_readout(double x, double y);
int miravel_exercise_questions();
const char* miravel_exercise_answer(int kind, int sign, double twoVDegrees, int section);
const char* miravel_exercise_reveal();

// The worksheet of unknowns with its answer key (worksheet_api.cpp).
const char* miravel_worksheet(int count, double seed, int generated);
const std::uint8_t* miravel_worksheet_figure(int index, int size);
const char* miravel_worksheet_overlay(int index, int size);

// The thin section in the page's light, its exercise, and the Bertrand lens (section_api.cpp);
// each picture's side held to 64 … 8192.
const char* miravel_section_rocks();
int miravel_section_cut(const char* name, int length, double seed, int grains);
void miravel_section_analyser(int in);
const std::uint8_t* miravel_section_draw(int size, int stageDegrees);
const char* miravel_section_overlay(int size, int stageDegrees);
const char* miravel_section_readout(int size, double px, double py, int stageDegrees);
int miravel_section_centre(int size, double px, double py, int stageDegrees);
int miravel_section_centred();
int miravel_section_grain_turn(int grain);
const char* miravel_section_grain_fields(int grain, int stageDegrees);
int miravel_section_unknown(double seed, int number, int grains);
const char* miravel_section_answer(int kind, int sign, double twoVDegrees, int section, int stageDegrees);
void miravel_section_reveal();
const std::uint8_t* miravel_section_lens_figure(int size, int stageDegrees);
const char* miravel_section_lens_readout(double x, double y, int stageDegrees);
const char* miravel_section_lens_link(int stageDegrees);

// Saving the colour figure: the caption band, the SVG document and the rotation GIF's palette (save_api.cpp).
const char* miravel_caption(int size, const char* lines, int length);
const char* miravel_svg_figure(int size, const std::uint8_t* png, int pngLength, int labelled, const char* lines,
                               int length);
void miravel_rotation_begin(int size, int frames);
const std::uint8_t* miravel_rotation_frame(int k);
const char* miravel_rotation_overlay(int k);
void miravel_rotation_count(const std::uint8_t* rgba);
const std::uint8_t* miravel_rotation_palette();
int miravel_rotation_colours();
const std::uint8_t* miravel_rotation_index(const std::uint8_t* rgba);

}  // extern "C"
