// A disabled variant has no field and panics when indexed, whatever its
// shape; the struct's doc lists it.

// input:
pub enum Color {
    Red,
    #[vexil(disabled)]
    Yellow,
    RebeccaPurple,
    #[vexil(disabled)]
    Gone(u8),
}

// expands to:
#[doc = "A map over the variants of `Color`\n# Panics\nIndexing `ColorTable` with any of the following variants will cause a panic:\n\n- `Color::Yellow`\n\n- `Color::Gone`"]
#[allow(missing_copy_implementations,)]
#[derive(
    ::core::fmt::Debug,
    ::core::clone::Clone,
    ::core::default::Default,
    ::core::cmp::PartialEq,
    ::core::cmp::Eq,
    ::core::hash::Hash,
)]
pub struct ColorTable<T> {
    _red: T,
    _rebecca_purple: T,
}
impl<T: ::core::clone::Clone> ColorTable<T> {
    #[doc = "Create a new `ColorTable` with the same value in each field."]
    pub fn filled(value: T) -> ColorTable<T> {
        ColorTable {
            _red: ::core::clone::Clone::clone(&value),
            _rebecca_purple: ::core::clone::Clone::clone(&value),
        }
    }
}
impl<T> ColorTable<T> {
    #[doc = "Create a new ColorTable with a value for each variant of Color"]
    pub fn new(red: T, rebecca_purple: T,) -> ColorTable<T> {
        ColorTable {
            _red: red,
            _rebecca_purple: rebecca_purple,
        }
    }
    #[doc = "Create a new ColorTable by running a function on each variant of `Color`"]
    pub fn from_closure<F: ::core::ops::Fn(Color) -> T>(f: F) -> ColorTable<T> {
        ColorTable {
            _red: f(Color::Red),
            _rebecca_purple: f(Color::RebeccaPurple),
        }
    }
    #[doc = "Create a new `ColorTable` by running a function on each variant of `Color` and the corresponding value in the current `ColorTable`"]
    pub fn transform<U, F: ::core::ops::Fn(Color, &T) -> U>(&self, f: F) -> ColorTable<U> {
        ColorTable {
            _red: f(Color::Red, &self._red),
            _rebecca_purple: f(Color::RebeccaPurple, &self._rebecca_purple),
        }
    }
}
#[automatically_derived]
impl<T> ::core::ops::Index<Color> for ColorTable<T> {
    type Output = T;
    fn index(&self, __vexil_idx: Color) -> &T {
        match __vexil_idx {
            Color::Red => &self._red,
            Color::RebeccaPurple => &self._rebecca_purple,
            Color::Yellow => ::core::panic!(
                "Can't use `Yellow` with `ColorTable` - variant is disabled for Vexil features"
            ),
            Color::Gone(..) => ::core::panic!(
                "Can't use `Gone` with `ColorTable` - variant is disabled for Vexil features"
            ),
        }
    }
}
#[automatically_derived]
impl<T> ::core::ops::IndexMut<Color> for ColorTable<T> {
    fn index_mut(&mut self, __vexil_idx: Color) -> &mut T {
        match __vexil_idx {
            Color::Red => &mut self._red,
            Color::RebeccaPurple => &mut self._rebecca_purple,
            Color::Yellow => ::core::panic!(
                "Can't use `Yellow` with `ColorTable` - variant is disabled for Vexil features"
            ),
            Color::Gone(..) => ::core::panic!(
                "Can't use `Gone` with `ColorTable` - variant is disabled for Vexil features"
            ),
        }
    }
}
impl<T> ColorTable<::core::option::Option<T> > {
    #[doc = "Converts `ColorTable<Option<T>>` into `Option<ColorTable<T>>`. Returns `Some` if all fields are `Some`, otherwise returns `None`."]
    pub fn all(self) -> ::core::option::Option<ColorTable<T>> {
        if let ColorTable {
            _red: ::core::option::Option::Some(__vexil_0),
            _rebecca_purple: ::core::option::Option::Some(__vexil_1),
        } = self
        {
            ::core::option::Option::Some(ColorTable {
                _red: __vexil_0,
                _rebecca_purple: __vexil_1,
            })
        } else {
            ::core::option::Option::None
        }
    }
}
impl<T, E> ColorTable<::core::result::Result<T, E> > {
    #[doc = "Converts `ColorTable<Result<T, E>>` into `Result<ColorTable<T>, E>`. Returns `Ok` if all fields are `Ok`, otherwise returns `Err`."]
    pub fn all_ok(self) -> ::core::result::Result<ColorTable<T>, E> {
        ::core::result::Result::Ok(ColorTable {
            _red: self._red?,
            _rebecca_purple: self._rebecca_purple?,
        })
    }
}
#[allow(clippy::len_without_is_empty)]
impl<T> ColorTable<T> {
    #[doc = "The number of values in the table: one for each variant of `Color` that is not disabled."]
    pub const fn len(&self) -> ::core::primitive::usize {
        2usize
    }
    #[doc = "An iterator over the variants of `Color`, each with a reference to its value, in declaration order."]
    pub fn iter(
        &self
    ) -> ::core::iter::Zip<
        ::core::array::IntoIter<Color, 2usize>,
        ::core::array::IntoIter<&T, 2usize>,
    > {
        ::core::iter::Iterator::zip(
            ::core::iter::IntoIterator::into_iter([Color::Red, Color::RebeccaPurple]),
            ::core::iter::IntoIterator::into_iter([&self._red, &self._rebecca_purple]),
        )
    }
    #[doc = "An iterator over the variants of `Color`, each with a mutable reference to its value, in declaration order."]
    pub fn iter_mut(
        &mut self
    ) -> ::core::iter::Zip<
        ::core::array::IntoIter<Color, 2usize>,
        ::core::array::IntoIter<&mut T, 2usize>,
    > {
        ::core::iter::Iterator::zip(
            ::core::iter::IntoIterator::into_iter([Color::Red, Color::RebeccaPurple]),
            ::core::iter::IntoIterator::into_iter([&mut self._red, &mut self._rebecca_purple]),
        )
    }
    #[doc = "An iterator over references to the values, in the declaration order of the variants of `Color`."]
    pub fn values(&self) -> ::core::array::IntoIter<&T, 2usize> {
        ::core::iter::IntoIterator::into_iter([&self._red, &self._rebecca_purple])
    }
    #[doc = "An iterator over mutable references to the values, in the declaration order of the variants of `Color`."]
    pub fn values_mut(&mut self) -> ::core::array::IntoIter<&mut T, 2usize> {
        ::core::iter::IntoIterator::into_iter([&mut self._red, &mut self._rebecca_purple])
    }
}
#[automatically_derived]
impl<'a, T> ::core::iter::IntoIterator for &'a ColorTable<T> {
    type Item = (Color, &'a T);
    type IntoIter = ::core::iter::Zip<
        ::core::array::IntoIter<Color, 2usize>,
        ::core::array::IntoIter<&'a T, 2usize>,
    >;
    fn into_iter(self) -> <Self as ::core::iter::IntoIterator>::IntoIter {
        <ColorTable<T>>::iter(self)
    }
}
#[automatically_derived]
impl<'a, T> ::core::iter::IntoIterator for &'a mut ColorTable<T> {
    type Item = (Color, &'a mut T);
    type IntoIter = ::core::iter::Zip<
        ::core::array::IntoIter<Color, 2usize>,
        ::core::array::IntoIter<&'a mut T, 2usize>,
    >;
    fn into_iter(self) -> <Self as ::core::iter::IntoIterator>::IntoIter {
        <ColorTable<T>>::iter_mut(self)
    }
}
#[automatically_derived]
impl<T> ::core::iter::IntoIterator for ColorTable<T> {
    type Item = (Color, T);
    type IntoIter = ::core::iter::Zip<
        ::core::array::IntoIter<Color, 2usize>,
        ::core::array::IntoIter<T, 2usize>,
    >;
    fn into_iter(self) -> <Self as ::core::iter::IntoIterator>::IntoIter {
        ::core::iter::Iterator::zip(
            ::core::iter::IntoIterator::into_iter([Color::Red, Color::RebeccaPurple]),
            ::core::iter::IntoIterator::into_iter([self._red, self._rebecca_purple]),
        )
    }
}
