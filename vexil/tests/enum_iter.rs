use vexil::{EnumIter, IntoEnumIterator};

#[derive(EnumIter, Debug, PartialEq)]
enum Color {
    Red,
    Green { range: usize },
    Blue(usize),
    Yellow,
}

// No `Default` for the field type: a disabled variant is never built.
#[derive(Debug, PartialEq)]
struct NoDefault;

#[derive(EnumIter, Debug, PartialEq)]
#[allow(dead_code)]
enum Light {
    Red,
    #[vexil(disabled)]
    Amber(NoDefault),
    Green,
    #[vexil(disabled)]
    Off,
}

#[derive(EnumIter, Debug, PartialEq)]
enum Empty {}

#[derive(EnumIter, Debug, PartialEq)]
#[allow(dead_code)]
enum AllDisabled {
    #[vexil(disabled)]
    A,
    #[vexil(disabled)]
    B(NoDefault),
}

#[derive(EnumIter, Debug, PartialEq)]
enum Wrapper<T: Default> {
    A(T),
    B,
}

#[derive(EnumIter, Debug, PartialEq)]
enum Pair<T, U = u8, const N: usize = 2>
where
    T: Default + Clone,
    U: Default,
{
    Both(T, U),
    Named { items: Vec<U> },
    Neither,
}

// Constants named like the generated parameters and locals: a binding of
// the same name would be read as a pattern naming the constant.
#[allow(non_upper_case_globals, dead_code)]
mod shadowing {
    pub const idx: usize = 99;
    pub const back_idx: usize = 99;
    pub const n: usize = 99;
    pub const t: usize = 99;
}
#[allow(unused_imports)]
use shadowing::*;

mod runtime {
    pub use vexil::IntoEnumIterator;
}

#[derive(EnumIter, Debug, PartialEq)]
#[vexil(crate = "crate::runtime")]
enum ThroughReexport {
    Only,
}

fn all<E: IntoEnumIterator>() -> Vec<E> {
    E::iter().collect()
}

#[test]
fn yields_every_variant_in_order_with_defaulted_fields() {
    assert_eq!(
        all::<Color>(),
        [
            Color::Red,
            Color::Green { range: 0 },
            Color::Blue(0),
            Color::Yellow
        ]
    );
    assert_eq!(
        Color::iter().rev().collect::<Vec<_>>(),
        [
            Color::Yellow,
            Color::Blue(0),
            Color::Green { range: 0 },
            Color::Red
        ]
    );
}

#[test]
fn both_ends_meet_and_the_length_follows_every_step() {
    let mut it = Color::iter();
    let steps: [(bool, Option<Color>, usize); 6] = [
        (true, Some(Color::Red), 3),
        (false, Some(Color::Yellow), 2),
        (false, Some(Color::Blue(0)), 1),
        (true, Some(Color::Green { range: 0 }), 0),
        (true, None, 0),
        (false, None, 0),
    ];
    assert_eq!(it.len(), 4);
    for (front, expected, len) in steps {
        let got = if front { it.next() } else { it.next_back() };
        assert_eq!(got, expected);
        assert_eq!(it.len(), len);
        assert_eq!(it.size_hint(), (len, Some(len)));
    }
}

#[test]
fn nth_skips_and_clamps_past_the_end() {
    let mut it = Color::iter();
    assert_eq!(it.nth(1), Some(Color::Green { range: 0 }));
    assert_eq!(it.len(), 2);
    assert_eq!(it.nth(10), None);
    assert_eq!(it.len(), 0);
    assert_eq!(it.nth(10), None);
    assert_eq!(it.next_back(), None);

    // nth stops at what the back already took.
    let mut it = Color::iter();
    assert_eq!(it.next_back(), Some(Color::Yellow));
    assert_eq!(it.nth(3), None);
    assert_eq!((it.next(), it.next_back(), it.len()), (None, None, 0));

    // The largest skip neither overflows nor wraps round to a taken variant.
    let mut it = Color::iter();
    it.next();
    it.next_back();
    assert_eq!(it.nth(usize::MAX), None);
    assert_eq!((it.next(), it.next_back(), it.len()), (None, None, 0));
}

#[test]
fn stays_exhausted_once_exhausted() {
    fn fused<I: core::iter::FusedIterator>(i: I) -> I {
        i
    }
    let mut it = fused(Color::iter());
    assert_eq!(it.by_ref().count(), 4);
    for _ in 0..3 {
        assert_eq!((it.next(), it.next_back(), it.len()), (None, None, 0));
    }
}

#[test]
fn clone_continues_from_the_same_place() {
    let mut it = Color::iter();
    it.next();
    it.next_back();
    let copy = it.clone();
    assert_eq!(it.collect::<Vec<_>>(), copy.collect::<Vec<_>>());

    let mut it = Color::iter();
    it.next();
    let mut copy = it.clone();
    assert_eq!(copy.next(), Some(Color::Green { range: 0 }));
    assert_eq!((it.len(), copy.len()), (3, 2));
}

#[test]
fn debug_shows_the_remaining_length() {
    let mut it = Color::iter();
    assert_eq!(format!("{it:?}"), "ColorIter { len: 4 }");
    it.next();
    assert_eq!(format!("{it:?}"), "ColorIter { len: 3 }");
}

#[test]
fn disabled_variants_are_skipped() {
    assert_eq!(all::<Light>(), [Light::Red, Light::Green]);
    assert_eq!(Light::iter().len(), 2);
    assert_eq!(
        Light::iter().rev().collect::<Vec<_>>(),
        [Light::Green, Light::Red]
    );
}

#[test]
fn enums_with_nothing_to_yield() {
    let mut empty = Empty::iter();
    assert_eq!(
        (empty.len(), empty.next(), empty.next_back()),
        (0, None, None)
    );
    assert_eq!(empty.nth(1), None);
    let mut off = AllDisabled::iter();
    assert_eq!((off.len(), off.next(), off.next_back()), (0, None, None));
}

#[test]
fn generic_enums() {
    assert_eq!(
        all::<Wrapper<String>>(),
        [Wrapper::A(String::new()), Wrapper::B]
    );
    assert_eq!(
        all::<Pair<Vec<u8>>>(),
        [
            Pair::Both(Vec::new(), 0u8),
            Pair::Named { items: Vec::new() },
            Pair::Neither
        ]
    );
    assert_eq!(
        <Pair<i8, char, 1>>::iter().nth(1),
        Some(Pair::Named { items: Vec::new() })
    );
}

#[test]
fn crate_path_names_a_reexport() {
    assert_eq!(
        <ThroughReexport as runtime::IntoEnumIterator>::iter().collect::<Vec<_>>(),
        [ThroughReexport::Only]
    );
}

// The iterator type is named after the enum and carries the enum's visibility.
mod visibility {
    #[derive(vexil::EnumIter)]
    pub enum Public {
        A,
    }
}

#[test]
fn iterator_type_is_nameable() {
    let it: visibility::PublicIter = <visibility::Public as IntoEnumIterator>::iter();
    assert_eq!(it.len(), 1);
}
