// Every derive, and a check of what each one does, written for any scope:
// included into each module of `hostile_scope.rs`, whose names would change
// what a derive's output means if it leaned on the prelude, on method-call
// syntax or on a name it made up. Only absolute paths here, so the checks
// themselves mean the same in every module.

#[derive(
    ::core::clone::Clone,
    ::core::marker::Copy,
    ::core::fmt::Debug,
    ::core::cmp::PartialEq,
    ::core::cmp::Eq,
    ::core::hash::Hash,
    ::vexil::AsRefStr,
    ::vexil::AsStaticStr,
    ::vexil::Display,
    ::vexil::EnumCount,
    ::vexil::EnumDiscriminants,
    ::vexil::EnumIs,
    ::vexil::EnumIter,
    ::vexil::EnumMessage,
    ::vexil::EnumProperty,
    ::vexil::EnumString,
    ::vexil::EnumTable,
    ::vexil::FromRepr,
    ::vexil::IntoStaticStr,
    ::vexil::TryFromRepr,
    ::vexil::VariantArray,
)]
#[vexil(serialize_all = "snake_case", ascii_case_insensitive)]
#[repr(u8)]
pub enum Color {
    /// The first.
    #[vexil(message = "warm", detailed_message = "very warm", props(hex = "ff0000"))]
    Red = 1,
    #[vexil(serialize = "g", serialize = "green")]
    Green,
    DeepBlue = 7,
    #[vexil(disabled)]
    Hidden,
}

#[derive(::core::fmt::Debug, ::core::cmp::PartialEq, ::vexil::ToString, ::vexil::EnumVariantNames)]
pub enum Legacy {
    Old,
    #[vexil(default)]
    Other(::std::string::String),
}

// Data variants, generics and a phf map.
#[derive(
    ::core::fmt::Debug,
    ::core::cmp::PartialEq,
    ::vexil::Display,
    ::vexil::EnumString,
    ::vexil::EnumIter,
    ::vexil::EnumIs,
    ::vexil::EnumTryAs,
    ::vexil::EnumCount,
    ::vexil::VariantNames,
    ::vexil::EnumDiscriminants,
)]
pub enum Shape<T: ::core::default::Default + ::core::fmt::Display> {
    #[vexil(to_string = "circle of {radius}")]
    Circle { radius: T },
    Pair(T, ::core::primitive::u8),
    Empty,
}

#[derive(::core::fmt::Debug, ::core::cmp::PartialEq, ::vexil::EnumString)]
#[vexil(use_phf)]
pub enum Hashed {
    Alpha,
    #[vexil(serialize = "b", ascii_case_insensitive)]
    Beta,
    Gamma(::core::primitive::u8),
}

pub fn check() {
    use ::vexil::{
        AsStaticRef as _, EnumCount as _, EnumMessage as _,
    };
    type Parsed<T> = ::core::result::Result<T, ::vexil::ParseError>;

    // Strings.
    ::std::assert_eq!(<Color as ::core::str::FromStr>::from_str("DEEP_BLUE"), Parsed::Ok(Color::DeepBlue));
    ::std::assert_eq!(<Color as ::core::str::FromStr>::from_str("g"), Parsed::Ok(Color::Green));
    ::std::assert_eq!(<Color as ::core::convert::TryFrom<&::core::primitive::str>>::try_from("red"), Parsed::Ok(Color::Red));
    ::std::assert_eq!(<Color as ::core::str::FromStr>::from_str("hidden"), Parsed::Err(::vexil::ParseError::VariantNotFound));
    ::std::assert_eq!(text(&Color::Green), "green");
    ::std::assert_eq!(::std::format!("{:>6}", Color::Red), "   red");
    ::std::assert_eq!(<Color as ::core::convert::AsRef<::core::primitive::str>>::as_ref(&Color::DeepBlue), "deep_blue");
    let name: &'static ::core::primitive::str = ::core::convert::From::from(Color::Red);
    ::std::assert_eq!(name, "red");
    let name: &'static ::core::primitive::str = ::core::convert::From::from(&Color::Green);
    ::std::assert_eq!(name, "green");
    #[allow(deprecated)]
    {
        ::std::assert_eq!(Color::Red.as_static(), "red");
    }
    ::std::assert_eq!(Legacy::Old.to_string_for_test(), "Old");
    ::std::assert_eq!(<Legacy as ::vexil::VariantNames>::VARIANTS, ["Old", "Other"]);
    ::std::assert_eq!(text(&Shape::Circle { radius: 2 }), "circle of 2");
    ::std::assert_eq!(text(&Shape::<::core::primitive::u8>::Empty), "Empty");
    ::std::assert_eq!(<Shape<::core::primitive::u8> as ::core::str::FromStr>::from_str("Pair"), Parsed::Ok(Shape::Pair(0, 0)));
    ::std::assert_eq!(<Shape<::core::primitive::u8> as ::vexil::VariantNames>::VARIANTS, ["circle of {radius}", "Pair", "Empty"]);
    ::std::assert_eq!(<Hashed as ::core::str::FromStr>::from_str("Alpha"), Parsed::Ok(Hashed::Alpha));
    ::std::assert_eq!(<Hashed as ::core::str::FromStr>::from_str("B"), Parsed::Ok(Hashed::Beta));
    ::std::assert_eq!(<Hashed as ::core::str::FromStr>::from_str("Gamma"), Parsed::Ok(Hashed::Gamma(0)));
    ::std::assert_eq!(<Hashed as ::core::str::FromStr>::from_str("alpha"), Parsed::Err(::vexil::ParseError::VariantNotFound));

    // Enumeration.
    ::std::assert_eq!(Color::COUNT, 3);
    ::std::assert_eq!(<Shape<::core::primitive::u8> as ::vexil::EnumCount>::COUNT, 3);
    let all: ::std::vec::Vec<Color> = ::core::iter::Iterator::collect(<Color as ::vexil::IntoEnumIterator>::iter());
    ::std::assert_eq!(<Color as ::vexil::VariantArray>::VARIANTS, [Color::Red, Color::Green, Color::DeepBlue, Color::Hidden]);
    ::std::assert_eq!(all, [Color::Red, Color::Green, Color::DeepBlue]);
    let mut iter = <Color as ::vexil::IntoEnumIterator>::iter();
    ::std::assert_eq!(::core::iter::ExactSizeIterator::len(&iter), 3);
    ::std::assert_eq!(::core::iter::DoubleEndedIterator::next_back(&mut iter), ::core::option::Option::Some(Color::DeepBlue));
    ::std::assert_eq!(::core::iter::Iterator::nth(&mut iter, 1), ::core::option::Option::Some(Color::Green));
    ::std::assert_eq!(::core::iter::Iterator::next(&mut iter), ::core::option::Option::None);
    let copy = ::core::clone::Clone::clone(&iter);
    ::std::assert_eq!(::core::iter::Iterator::size_hint(&copy), (0, ::core::option::Option::Some(0)));
    let shapes: ::std::vec::Vec<Shape<::core::primitive::u8>> = ::core::iter::Iterator::collect(<Shape<::core::primitive::u8> as ::vexil::IntoEnumIterator>::iter());
    ::std::assert_eq!(shapes, [Shape::Circle { radius: 0 }, Shape::Pair(0, 0), Shape::Empty]);
    ::std::assert_eq!(Color::from_repr(1), ::core::option::Option::Some(Color::Red));
    ::std::assert_eq!(Color::from_repr(2), ::core::option::Option::Some(Color::Green));
    ::std::assert_eq!(Color::from_repr(7), ::core::option::Option::Some(Color::DeepBlue));
    ::std::assert_eq!(Color::from_repr(8), ::core::option::Option::None);
    ::std::assert_eq!(
        <Color as ::core::convert::TryFrom<::core::primitive::u8>>::try_from(7),
        ::core::result::Result::Ok(Color::DeepBlue)
    );
    ::std::assert_eq!(
        <Color as ::core::convert::TryFrom<::core::primitive::u8>>::try_from(8),
        ::core::result::Result::Err(::vexil::TryFromReprError::new(8))
    );
    ::std::assert_eq!(<ColorDiscriminants as ::core::convert::From<Color>>::from(Color::Green), ColorDiscriminants::Green);
    ::std::assert_eq!(<ColorDiscriminants as ::core::convert::From<&Color>>::from(&Color::Red), ColorDiscriminants::Red);
    ::std::assert_eq!(<ShapeDiscriminants as ::core::convert::From<&Shape<::core::primitive::u8>>>::from(&Shape::Pair(1, 2)), ShapeDiscriminants::Pair);
    let mut table = ColorTable::from_closure(|c: Color| c as ::core::primitive::u8);
    ::std::assert_eq!(table[Color::DeepBlue], 7);
    table[Color::Red] = 10;
    ::std::assert_eq!(table.transform(|_, v: &::core::primitive::u8| *v + 1)[Color::Red], 11);
    ::std::assert_eq!(ColorTable::new(1, 2, 3)[Color::Green], 2);
    ::std::assert_eq!(ColorTable::filled(5)[Color::Green], 5);

    // Accessors and metadata.
    ::std::assert!(Color::Red.is_red() && !Color::Red.is_deep_blue());
    ::std::assert!(Shape::<::core::primitive::u8>::Empty.is_empty());
    ::std::assert_eq!(Shape::Pair(3, 4).try_as_pair(), ::core::option::Option::Some((3, 4)));
    ::std::assert_eq!(Shape::<::core::primitive::u8>::Empty.try_as_pair(), ::core::option::Option::None);
    ::std::assert_eq!(Color::Red.get_message(), ::core::option::Option::Some("warm"));
    ::std::assert_eq!(Color::Red.get_detailed_message(), ::core::option::Option::Some("very warm"));
    ::std::assert_eq!(Color::Red.get_documentation(), ::core::option::Option::Some("The first."));
    ::std::assert_eq!(Color::Green.get_serializations(), ["g", "green"]);
    ::std::assert_eq!(<Color as ::vexil::EnumProperty>::get_str(&Color::Red, "hex"), ::core::option::Option::Some("ff0000"));
    ::std::assert_eq!(<Color as ::vexil::EnumProperty>::get_str(&Color::Green, "hex"), ::core::option::Option::None);
}

fn text<T: ::std::string::ToString>(value: &T) -> ::std::string::String {
    ::std::string::ToString::to_string(value)
}

trait ToStringForTest {
    fn to_string_for_test(&self) -> ::std::string::String;
}
impl<T: ::std::string::ToString> ToStringForTest for T {
    fn to_string_for_test(&self) -> ::std::string::String {
        ::std::string::ToString::to_string(self)
    }
}
