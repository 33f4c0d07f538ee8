// `AsStaticStr` is deprecated in favour of `IntoStaticStr`, and still served.
// A lint level on the item itself does not reach the derive's path.
#![allow(deprecated)]

use vexil::{AsRefStr, AsStaticRef, IntoStaticStr};

#[derive(AsRefStr, IntoStaticStr, vexil::AsStaticStr)]
#[allow(dead_code)]
enum Color {
    Red,
    #[vexil(serialize = "b", serialize = "blue")]
    Blue(usize),
    #[vexil(to_string = "saturation is {sat}", serialize = "sat")]
    Purple {
        sat: usize,
    },
    // Equal byte lengths: the later one wins.
    #[vexil(serialize = "ab", serialize = "é")]
    Accent,
    #[vexil(default)]
    Other(String),
    #[vexil(disabled)]
    Hidden,
}

/// The name through all four derived conversions, which must agree.
fn names(value: Color) -> [&'static str; 3] {
    let by_ref: &'static str = (&value).into();
    assert_eq!(value.as_ref(), by_ref);
    [by_ref, value.as_static(), value.into()]
}

#[test]
fn every_conversion_gives_the_preferred_name() {
    let cases = [
        (Color::Red, "Red"),
        (Color::Blue(3), "blue"),
        (Color::Purple { sat: 10 }, "saturation is {sat}"),
        (Color::Accent, "é"),
        (Color::Other("x".into()), "Other"),
    ];
    for (value, expected) in cases {
        assert_eq!(names(value), [expected; 3]);
    }
}

#[derive(AsRefStr, IntoStaticStr)]
#[vexil(serialize_all = "kebab-case", prefix = "/")]
enum Route {
    HomePage,
    #[vexil(to_string = "AboutUs")]
    AboutUs,
}

#[test]
fn prefix_and_case_style() {
    assert_eq!(Route::HomePage.as_ref(), "/home-page");
    assert_eq!(<&str>::from(Route::AboutUs), "/AboutUs");
}

#[derive(IntoStaticStr)]
#[allow(dead_code)]
enum State<'a> {
    Initial(&'a str),
    Finished,
}

#[test]
fn static_names_outlive_borrowed_data() {
    fn name_of(text: String) -> (&'static str, &'static str) {
        let state = State::Initial(&text);
        let by_ref: &'static str = (&state).into();
        (by_ref, state.into())
    }
    assert_eq!(name_of("draft".to_owned()), ("Initial", "Initial"));
    assert_eq!(<&'static str>::from(State::Finished), "Finished");
}

// The impl for a reference adds a lifetime, which must come before `T` and `N`.
#[derive(AsRefStr, IntoStaticStr, vexil::AsStaticStr)]
#[allow(dead_code)]
enum Slots<'a, T: Copy + 'a, const N: usize>
where
    T: Default,
{
    Borrowed(&'a T),
    Array([T; N]),
    Nothing,
}

#[test]
fn generic_enums() {
    let slots: Slots<'_, u8, 2> = Slots::Array([1, 2]);
    assert_eq!(slots.as_ref(), "Array");
    assert_eq!(slots.as_static(), "Array");
    assert_eq!(<&str>::from(&slots), "Array");
    assert_eq!(<&str>::from(Slots::Borrowed::<u8, 2>(&0)), "Borrowed");
}

#[derive(AsRefStr, IntoStaticStr, vexil::AsStaticStr)]
#[allow(dead_code)]
enum Never {}

#[test]
#[should_panic(
    expected = "AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() called on disabled variant."
)]
fn as_ref_of_a_disabled_variant_panics() {
    let _ = Color::Hidden.as_ref();
}

#[test]
#[should_panic(
    expected = "AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() called on disabled variant."
)]
fn into_static_str_of_a_disabled_variant_panics() {
    let _: &str = Color::Hidden.into();
}

#[test]
#[should_panic(
    expected = "AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() called on disabled variant."
)]
fn as_static_of_a_disabled_variant_panics() {
    let _ = Color::Hidden.as_static();
}
