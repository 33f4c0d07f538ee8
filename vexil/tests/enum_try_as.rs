// The generated accessors must not warn in a user's crate.
#![deny(warnings)]
#![allow(dead_code)]

use vexil::EnumTryAs;

#[derive(EnumTryAs, Debug, PartialEq)]
enum Message {
    Quit,
    Move {
        x: i32,
        y: i32,
    },
    Write(String),
    ChangeColor(i32, i32, i32),
    Empty(),
    Rgb2(u8, u8, u8),
    #[vexil(disabled)]
    Hidden(u8),
}

// Answers for a method that the derive must not generate: an inherent method
// of the same name would be found first, and return an Option.
trait Absent {
    fn try_as_quit(&self) -> &'static str {
        "absent"
    }
    fn try_as_move(&self) -> &'static str {
        "absent"
    }
    fn try_as_hidden_ref(&self) -> &'static str {
        "absent"
    }
}
impl Absent for Message {}

fn write(text: &str) -> Message {
    Message::Write(text.to_owned())
}

#[test]
fn by_value() {
    assert_eq!(write("hi").try_as_write(), Some("hi".to_owned()));
    assert_eq!(
        Message::ChangeColor(1, 2, 3).try_as_change_color(),
        Some((1, 2, 3))
    );
    assert_eq!(Message::Empty().try_as_empty(), Some(()));
    assert_eq!(Message::Rgb2(4, 5, 6).try_as_rgb_2(), Some((4, 5, 6)));

    assert_eq!(Message::Quit.try_as_write(), None);
    assert_eq!(write("hi").try_as_change_color(), None);
    assert_eq!(Message::Move { x: 1, y: 2 }.try_as_empty(), None);
    assert_eq!(Message::Hidden(1).try_as_rgb_2(), None);
}

#[test]
fn by_reference() {
    let message = write("hi");
    assert_eq!(message.try_as_write_ref(), Some(&"hi".to_owned()));
    assert_eq!(message.try_as_change_color_ref(), None);
    let color = Message::ChangeColor(1, 2, 3);
    assert_eq!(color.try_as_change_color_ref(), Some((&1, &2, &3)));
    assert_eq!(color.try_as_write_ref(), None);
    assert_eq!(Message::Empty().try_as_empty_ref(), Some(()));
}

#[test]
fn by_mutable_reference_changes_the_value() {
    let mut message = write("hi");
    message.try_as_write_mut().unwrap().push_str(" there");
    assert_eq!(message, write("hi there"));
    assert_eq!(message.try_as_rgb_2_mut(), None);

    let mut color = Message::ChangeColor(1, 2, 3);
    let (r, _, b) = color.try_as_change_color_mut().unwrap();
    *r = 10;
    *b = 30;
    assert_eq!(color, Message::ChangeColor(10, 2, 30));
    assert_eq!(Message::Empty().try_as_empty_mut(), Some(()));
}

#[test]
fn unit_struct_and_disabled_variants_get_no_accessors() {
    assert_eq!(Message::Quit.try_as_quit(), "absent");
    assert_eq!(Message::Move { x: 0, y: 0 }.try_as_move(), "absent");
    assert_eq!(Message::Hidden(0).try_as_hidden_ref(), "absent");
}

// The shared-reference accessor is `const`.
#[derive(EnumTryAs, Clone, Copy)]
enum Point {
    Flat(i32, i32),
    Origin,
}

const fn x_of(point: &Point) -> i32 {
    match point.try_as_flat_ref() {
        Some((x, _)) => *x,
        None => 0,
    }
}
const X: i32 = x_of(&Point::Flat(7, 8));
const _: () = assert!(X == 7 && x_of(&Point::Origin) == 0);

#[derive(EnumTryAs, Debug, PartialEq)]
enum Either<'a, L: ?Sized, R = u8>
where
    R: Clone,
{
    Left(&'a L),
    Right(R),
    Both(&'a L, R),
}

#[test]
fn generic_enums() {
    let left: Either<'_, str> = Either::Left("text");
    assert_eq!(left.try_as_left_ref(), Some(&"text"));
    assert_eq!(left.try_as_right(), None);

    let mut both: Either<'_, [u8], String> = Either::Both(&[1, 2], "r".to_owned());
    both.try_as_both_mut().unwrap().1.push('!');
    assert_eq!(both.try_as_both(), Some((&[1u8, 2][..], "r!".to_owned())));
}

mod hygiene {
    #![allow(non_upper_case_globals)]

    use vexil::EnumTryAs;

    // Constants named like the accessors' bindings would turn a binding
    // pattern into a constant pattern.
    const x: u8 = 0;
    const xx: u8 = 0;

    // A glob import of variants named `Some` and `None` shadows the prelude.
    #[derive(EnumTryAs, Debug, PartialEq)]
    pub enum Slot {
        Some(u8, u8),
        None,
    }
    use Slot::*;

    #[test]
    fn user_names_do_not_capture_the_accessors() {
        assert_eq!(
            Some(1, 2).try_as_some(),
            ::core::option::Option::Some((1, 2))
        );
        assert_eq!(None.try_as_some_ref(), ::core::option::Option::None);
        assert_eq!((x, xx), (0, 0));
    }
}

// A single tuple variant still has its wildcard arm, and an enum without a
// tuple variant an empty impl; both must compile without warnings.
#[derive(EnumTryAs)]
enum Single {
    Only(u8),
}

#[derive(EnumTryAs)]
enum Never {}

#[derive(EnumTryAs)]
enum NoTuples {
    A,
    B { x: u8 },
}

#[test]
fn single_variant() {
    assert_eq!(Single::Only(3).try_as_only(), Some(3));
}
