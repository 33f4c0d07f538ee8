use vexil::{EnumRepr, FromRepr, TryFromRepr, TryFromReprError};

#[derive(FromRepr, TryFromRepr, Debug, PartialEq)]
#[repr(u8)]
enum Level {
    Low = 1,
    Medium = 4,
    High = 7,
}

#[test]
fn converts_the_integer_or_names_the_enum_and_the_value() {
    assert_eq!(Level::try_from(7u8), Ok(Level::High));
    assert_eq!(Level::from_repr(4), Some(Level::Medium));
    let error: TryFromReprError<Level> = Level::try_from(9u8).unwrap_err();
    assert_eq!(error, TryFromReprError::new(9));
    assert_eq!(error.value(), 9);
    assert_eq!(
        error.to_string(),
        "no variant of `Level` has the discriminant 9"
    );
    assert_eq!(
        format!("{error:?}"),
        r#"TryFromReprError { enum_name: "Level", value: 9 }"#
    );
    let boxed: Box<dyn std::error::Error + Send + Sync> = Box::new(error);
    assert_eq!(
        boxed.to_string(),
        "no variant of `Level` has the discriminant 9"
    );
    let low: Level = 1u8.try_into().unwrap();
    assert_eq!(low, Level::Low);
}

#[derive(Debug, PartialEq)]
struct NoDefault;

// Without `FromRepr`: a signed repr, implicit values counting on, a disabled
// variant keeping its place, fields built by `Default`.
#[derive(TryFromRepr, Debug, PartialEq)]
#[repr(i16)]
#[allow(dead_code)]
enum Signal {
    Low = -3,
    Mid,
    #[vexil(disabled)]
    Off(NoDefault),
    High = 300,
    Data(u8),
    Named {
        text: String,
    },
}

#[test]
fn discriminants_are_the_languages_own() {
    let cases: &[(i16, Result<Signal, TryFromReprError<Signal>>)] = &[
        (-3, Ok(Signal::Low)),
        (-2, Ok(Signal::Mid)),
        (-1, Err(TryFromReprError::new(-1))),
        (0, Err(TryFromReprError::new(0))),
        (300, Ok(Signal::High)),
        (301, Ok(Signal::Data(0))),
        (
            302,
            Ok(Signal::Named {
                text: String::new(),
            }),
        ),
        (303, Err(TryFromReprError::new(303))),
    ];
    for (value, expected) in cases {
        assert_eq!(&Signal::try_from(*value), expected, "{value}");
    }
    assert_eq!(
        Signal::try_from(-1).unwrap_err().to_string(),
        "no variant of `Signal` has the discriminant -1"
    );
}

// Without a repr the conversion is from `usize`; generics and lifetimes are
// accepted, and the name is the enum's without its arguments or `r#`.
#[derive(TryFromRepr, Debug, PartialEq)]
enum Held<'a, T: Default> {
    Text(&'a str),
    Value(T),
}

#[derive(TryFromRepr, Debug, PartialEq)]
#[allow(non_camel_case_types)]
enum r#type {
    A,
}

#[test]
fn generic_and_raw_names() {
    assert_eq!(Held::<u8>::try_from(0usize), Ok(Held::Text("")));
    assert_eq!(Held::<u8>::try_from(1usize), Ok(Held::Value(0)));
    assert_eq!(
        Held::<u8>::try_from(2usize).unwrap_err().to_string(),
        "no variant of `Held` has the discriminant 2"
    );
    assert_eq!(<Held<'static, u8> as EnumRepr>::NAME, "Held");
    assert_eq!(r#type::try_from(0usize), Ok(r#type::A));
    assert_eq!(<r#type as EnumRepr>::NAME, "type");
}

// The runtime crate under another path.
mod runtime {
    pub use vexil::{EnumRepr, TryFromReprError};
}

#[derive(TryFromRepr, Debug, PartialEq)]
#[vexil(crate = "runtime")]
#[repr(u16)]
enum Port {
    Http = 80,
}

// Written by a `macro_rules!`: `#[repr($r)]` with `$r:ty` and `$e:expr`
// discriminants mean what they mean on the enum.
macro_rules! scaled {
    ($repr:ty, $e:expr) => {
        #[derive(TryFromRepr, Debug, PartialEq, Clone, Copy)]
        #[repr($repr)]
        enum Scaled {
            A = 2 * $e,
            B,
            D = $e + $e * 2,
        }
    };
}
scaled!(u8, 1 + 1);

#[test]
fn crate_path_and_macro_written_enums() {
    assert_eq!(Port::try_from(80u16), Ok(Port::Http));
    let _: <Scaled as EnumRepr>::Repr = 0u8;
    assert_eq!(Scaled::try_from(4u8), Ok(Scaled::A));
    assert_eq!(Scaled::try_from(3u8), Err(TryFromReprError::new(3)));
    for v in [Scaled::A, Scaled::B, Scaled::D] {
        assert_eq!(Scaled::try_from(v as u8), Ok(v));
    }
}
